#include "framework/image/ThemeIcon.h"

#include "framework/gui/Picture.h"
#include "framework/gui/backend/PictureBackend.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace fw {

Picture ThemeIcon(const std::vector<std::string>& names, int size)
{
    for (const std::string& name : names) {
        const QIcon icon = QIcon::fromTheme(QString::fromStdString(name));
        if (icon.isNull())
            continue;
        QImage image = icon.pixmap(size, size).toImage();
        if (image.isNull())
            continue;
        if (image.width() != size || image.height() != size)
            image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return backend::PictureAccess::from_image(image);
    }
    return {};
}

}
