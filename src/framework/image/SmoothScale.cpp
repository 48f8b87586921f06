#include "framework/image/SmoothScale.h"

#include "framework/gui/Picture.h"
#include "framework/gui/backend/PictureBackend.h"

#include <algorithm>

namespace fw {

Picture SmoothScaled(const Picture& picture, int width, int height)
{
    const QImage source = picture.HasMask() || picture.Transparent() ? backend::PictureAccess::with_alpha(picture)
                                                                       : backend::PictureAccess::rgb(picture);
    return backend::PictureAccess::from_image(
        source.scaled(std::max(1, width), std::max(1, height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}
