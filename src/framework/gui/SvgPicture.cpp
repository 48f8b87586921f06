#include "framework/gui/Picture.h"

#include "framework/gui/backend/PictureBackend.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace fw {

namespace {

bool covers_every_pixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

}

Result<Picture> Picture::FromSVG(std::string_view svg, int width, int height)
{
    if (width < 1 || height < 1)
        return Error { 0, "an SVG picture needs a size of at least 1 by 1" };
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid())
        return Error { 0, "cannot read SVG picture" };
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    if (covers_every_pixel(image))
        return backend::PictureAccess::make(image.convertToFormat(QImage::Format_RGB32));
    return backend::PictureAccess::from_image(image);
}

}
