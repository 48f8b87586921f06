#include "framework/image/JpegFile.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "framework/gui/backend/PictureBackend.h"

#include <QImageWriter>
#include <QString>

#include <cmath>

namespace fw {

Result<void> SaveJPEG(const Picture& picture, const FolderItem& file, int quality, int dots_per_inch)
{
    if (!picture)
        return Error { 0, "no picture to write to " + file.NativePath() };
    QImage image = backend::PictureAccess::rgb(picture);
    const int dots_per_meter = static_cast<int>(std::lround(dots_per_inch / 0.0254));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    QImageWriter writer(QString::fromStdString(file.NativePath()), "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return Error { 0, "cannot write " + file.NativePath() + ": " + writer.errorString().toStdString() };
    return {};
}

}
