#include "framework/gui/Picture.h"

#include "framework/base/Exceptions.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/backend/GraphicsBackend.h"
#include "framework/gui/backend/PictureBackend.h"
#include "framework/gui/backend/QtConvert.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>

namespace fw {

namespace {

using backend::PictureAccess;

constexpr QRgb white = 0xffffffff;

// Draws into a picture's pixels through its long-lived painter.
class PictureSurface final : public backend::Surface {
public:
    explicit PictureSurface(backend::PictureData& impl) : m_impl(impl) { }
    [[nodiscard]] QPainter& painter() override { return PictureAccess::begin_painting(m_impl); }
    [[nodiscard]] int width() const override { return m_impl.rgb.width(); }
    [[nodiscard]] int height() const override { return m_impl.rgb.height(); }
    [[nodiscard]] QColor clear_color() const override { return Qt::white; }
    [[nodiscard]] const void* picture_identity() const override { return &m_impl; }

private:
    backend::PictureData& m_impl;
};

QImage blank_image(int width, int height, QRgb fill)
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Opacity of one pixel: the mask's grey level turned round (black shows),
// and nothing for white when white is transparent.
int pixel_opacity(QRgb pixel, const QImage* mask, int x, int y, bool transparent)
{
    if (transparent && (pixel & 0xffffff) == (white & 0xffffff))
        return 0;
    if (!mask)
        return 255;
    return 255 - qGray(mask->pixel(x, y));
}

QImage build_composite(const QImage& rgb, const QImage* mask, bool transparent)
{
    QImage result(rgb.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int alpha = pixel_opacity(source[x], mask, x, y, transparent);
            target[x] = qPremultiply(qRgba(qRed(source[x]), qGreen(source[x]), qBlue(source[x]), alpha));
        }
    }
    return result;
}

Error image_error(const std::string& what, const QString& reason)
{
    return Error { 0, what + ": " + backend::from_qstring(reason) };
}

const char* format_name(PictureFormat format)
{
    return format == PictureFormat::PNG ? "png" : "jpeg";
}

}

Picture::Picture(int width, int height)
    : Picture(PictureAccess::make(blank_image(width, height, white)))
{
}

Picture::Picture(std::shared_ptr<backend::PictureData> data)
    : m_data(std::move(data))
{
}

Picture NewPicture(int width, int height, [[maybe_unused]] int depth)
{
    return Picture(width, height);
}

int Picture::Width() const { return PictureAccess::impl(*this).rgb.width(); }
int Picture::Height() const { return PictureAccess::impl(*this).rgb.height(); }

fw::Graphics& Picture::Graphics() const
{
    auto& impl = PictureAccess::impl(*this);
    if (!impl.graphics)
        impl.graphics = backend::GraphicsAccess::make(std::make_unique<PictureSurface>(impl));
    return *impl.graphics;
}

Picture Picture::Mask() const
{
    auto& impl = PictureAccess::impl(*this);
    if (!impl.mask)
        impl.mask = PictureAccess::make(blank_image(impl.rgb.width(), impl.rgb.height(), 0xff000000));
    return impl.mask;
}

bool Picture::HasMask() const { return !PictureAccess::impl(*this).mask.is_nil(); }
bool Picture::Transparent() const { return PictureAccess::impl(*this).transparent; }

void Picture::SetTransparent(bool transparent)
{
    PictureAccess::impl(*this).transparent = transparent;
}

Color Picture::Pixel(int x, int y) const
{
    const QImage& rgb = PictureAccess::rgb(*this);
    if (!rgb.valid(x, y))
        throw OutOfBoundsException("Picture.Pixel " + std::to_string(x) + ", " + std::to_string(y));
    return backend::from_qcolor(QColor(rgb.pixel(x, y)));
}

int Picture::Opacity(int x, int y) const
{
    const QImage& rgb = PictureAccess::rgb(*this);
    if (!rgb.valid(x, y))
        throw OutOfBoundsException("Picture.Opacity " + std::to_string(x) + ", " + std::to_string(y));
    const auto& impl = PictureAccess::impl(*this);
    const QImage* mask = impl.mask ? &PictureAccess::rgb(impl.mask) : nullptr;
    return pixel_opacity(rgb.pixel(x, y), mask, x, y, impl.transparent);
}

void Picture::SetPixel(int x, int y, Color color)
{
    auto& impl = PictureAccess::impl(*this);
    PictureAccess::end_painting(impl);
    if (!impl.rgb.valid(x, y))
        throw OutOfBoundsException("Picture.SetPixel " + std::to_string(x) + ", " + std::to_string(y));
    impl.rgb.setPixel(x, y, qRgb(color.red, color.green, color.blue));
    ++impl.generation;
}

Result<Picture> Picture::Open(const FolderItem& file)
{
    QImageReader reader(backend::to_qstring(file.NativePath()));
    const QImage image = reader.read();
    if (image.isNull())
        return image_error("cannot read picture " + file.NativePath(), reader.errorString());
    return PictureAccess::from_image(image);
}

Result<Picture> Picture::FromData(std::span<const std::uint8_t> bytes)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull())
        return image_error("cannot decode picture", reader.errorString());
    return PictureAccess::from_image(image);
}

Picture Picture::FromRGB(int width, int height, std::span<const std::uint8_t> pixels)
{
    if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        throw OutOfBoundsException("Picture.FromRGB " + std::to_string(width) + " x " + std::to_string(height) + " from "
            + std::to_string(pixels.size()) + " bytes");
    const QImage packed(pixels.data(), width, height, width * 3, QImage::Format_RGB888);
    return PictureAccess::make(packed.convertToFormat(QImage::Format_RGB32));
}

Result<void> Picture::Save(const FolderItem& file, PictureFormat format, int quality) const
{
    QImageWriter writer(backend::to_qstring(file.NativePath()), format_name(format));
    writer.setQuality(quality);
    const QImage image = format == PictureFormat::PNG ? PictureAccess::with_alpha(*this) : PictureAccess::rgb(*this);
    if (!writer.write(image))
        return image_error("cannot write picture " + file.NativePath(), writer.errorString());
    return {};
}

Result<std::vector<std::uint8_t>> Picture::GetData(PictureFormat format, int quality) const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format_name(format));
    writer.setQuality(quality);
    const QImage image = format == PictureFormat::PNG ? PictureAccess::with_alpha(*this) : PictureAccess::rgb(*this);
    if (!writer.write(image))
        return image_error("cannot encode picture", writer.errorString());
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

namespace backend {

PictureData& PictureAccess::impl(const Picture& picture)
{
    if (!picture.m_data)
        throw NilObjectException("nil Picture");
    return *picture.m_data;
}

Picture PictureAccess::make(QImage rgb)
{
    auto data = std::make_shared<PictureData>();
    data->rgb = std::move(rgb);
    return Picture(std::move(data));
}

QPainter& PictureAccess::begin_painting(PictureData& impl)
{
    ++impl.generation;
    if (!impl.painter)
        impl.painter = std::make_unique<QPainter>(&impl.rgb);
    return *impl.painter;
}

void PictureAccess::end_painting(PictureData& impl)
{
    impl.painter.reset();
}

const QImage& PictureAccess::rgb(const Picture& picture)
{
    auto& picture_impl = impl(picture);
    end_painting(picture_impl);
    return picture_impl.rgb;
}

const QImage& PictureAccess::composite(const Picture& picture)
{
    auto& picture_impl = impl(picture);
    end_painting(picture_impl);
    if (!picture_impl.mask && !picture_impl.transparent)
        return picture_impl.rgb;
    const QImage* mask = picture_impl.mask ? &rgb(picture_impl.mask) : nullptr;
    const std::uint64_t mask_generation = picture_impl.mask ? impl(picture_impl.mask).generation : 0;
    const bool fresh = picture_impl.composite_valid
        && picture_impl.composite_generation == picture_impl.generation
        && picture_impl.composite_mask_generation == mask_generation
        && picture_impl.composite_transparent == picture_impl.transparent;
    if (!fresh) {
        picture_impl.composite = build_composite(picture_impl.rgb, mask, picture_impl.transparent);
        picture_impl.composite_valid = true;
        picture_impl.composite_generation = picture_impl.generation;
        picture_impl.composite_mask_generation = mask_generation;
        picture_impl.composite_transparent = picture_impl.transparent;
    }
    return picture_impl.composite;
}

QImage PictureAccess::with_alpha(const Picture& picture)
{
    return composite(picture).convertToFormat(QImage::Format_ARGB32);
}

Picture PictureAccess::from_image(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return make(image.convertToFormat(QImage::Format_RGB32));
    // Split straight (not premultiplied) colour from alpha, so that a half
    // transparent pixel keeps its colour.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage colours(argb.size(), QImage::Format_RGB32);
    QImage mask(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* colour = reinterpret_cast<QRgb*>(colours.scanLine(y));
        auto* level = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            colour[x] = source[x] | 0xff000000;
            const int hidden = 255 - qAlpha(source[x]);
            level[x] = qRgb(hidden, hidden, hidden);
        }
    }
    Picture picture = make(std::move(colours));
    impl(picture).mask = make(std::move(mask));
    return picture;
}

}

}
