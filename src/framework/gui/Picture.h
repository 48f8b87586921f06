#pragma once

#include "framework/base/Result.h"
#include "framework/gui/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class FolderItem;
class Graphics;

namespace backend {
struct PictureAccess;
struct PictureData;
}

enum class PictureFormat { PNG, JPEG };

// A picture: an RGB plane and, once asked for, a grey Mask of the same size
// in which black shows the pixel, white hides it and grey shows it in part.
// A new picture is white; a new mask is black, so making it changes
// nothing until something is drawn into it. With Transparent set, pure
// white pixels are hidden as well.
//
// Like the framework's pictures it is a reference: copies share the same
// pixels, and == compares identity, so caches that hand out one picture to
// many users can tell it apart. A default-constructed Picture is nil.
class Picture final {
public:
    Picture() = default;
    // A white picture; sizes below 1 become 1.
    Picture(int width, int height);

    [[nodiscard]] bool is_nil() const { return !m_data; }
    explicit operator bool() const { return !is_nil(); }
    friend bool operator==(const Picture& a, const Picture& b) { return a.m_data == b.m_data; }

    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // Throw NilObjectException on a nil picture.
    [[nodiscard]] fw::Graphics& Graphics() const;
    [[nodiscard]] Picture Mask() const;
    [[nodiscard]] bool HasMask() const;
    [[nodiscard]] bool Transparent() const;
    void SetTransparent(bool transparent);

    // The RGB value at a point (the mask is not applied); OutOfBounds outside.
    [[nodiscard]] Color Pixel(int x, int y) const;
    // How much of the pixel shows, 0 (hidden) to 255 (opaque), from the mask
    // and Transparent.
    [[nodiscard]] int Opacity(int x, int y) const;

    // Sets the RGB value at a point (the mask is left alone); OutOfBounds
    // outside.
    void SetPixel(int x, int y, Color color);

    // Reads PNG or JPEG (recognised by content). An alpha channel becomes
    // the mask.
    [[nodiscard]] static Result<Picture> Open(const FolderItem& file);
    [[nodiscard]] static Result<Picture> FromData(std::span<const std::uint8_t> bytes);
    // Renders SVG text at exactly width by height pixels (its view box
    // scaled to fit). Where the drawing leaves pixels partly or wholly
    // transparent, its alpha becomes the mask, as for PNG; a drawing that
    // covers every pixel gives a picture without a mask.
    [[nodiscard]] static Result<Picture> FromSVG(std::string_view svg, int width, int height);
    // A picture of the pixels: three bytes each (red, green, blue), rows one
    // after the other. OutOfBoundsException when width or height is below 1
    // or the bytes do not hold width × height pixels.
    [[nodiscard]] static Picture FromRGB(int width, int height, std::span<const std::uint8_t> pixels);
    // PNG keeps the mask as alpha; JPEG has none. quality is 0 to 100 (JPEG).
    [[nodiscard]] Result<void> Save(const FolderItem& file, PictureFormat format, int quality = 80) const;
    [[nodiscard]] Result<std::vector<std::uint8_t>> GetData(PictureFormat format, int quality = 80) const;

private:
    friend struct backend::PictureAccess;
    explicit Picture(std::shared_ptr<backend::PictureData> data);
    std::shared_ptr<backend::PictureData> m_data;
};

// The framework's NewPicture: never nil. Every picture has 32-bit pixels;
// depth is accepted for the callers' sake.
[[nodiscard]] Picture NewPicture(int width, int height, int depth = 32);

}
