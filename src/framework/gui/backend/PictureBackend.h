#pragma once

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>

namespace fw::backend {

// The pixels of a picture. The painter of its Graphics stays open between
// drawing operations (opening one per operation would cost more than most
// operations) and is closed before anything reads the pixels, so readers
// never see a half-finished image and never share a buffer that is still
// being painted.
struct PictureData {
    QImage rgb;
    Picture mask;
    bool transparent { false };
    // Counts changes to the pixels; the composite below is rebuilt when
    // this or the mask's count has moved.
    std::uint64_t generation { 0 };

    QImage composite;
    bool composite_valid { false };
    std::uint64_t composite_generation { 0 };
    std::uint64_t composite_mask_generation { 0 };
    bool composite_transparent { false };

    std::unique_ptr<Graphics> graphics;
    // Declared last so it is destroyed first, before the image it paints.
    std::unique_ptr<QPainter> painter;
};

struct PictureAccess {
    // Throws NilObjectException on a nil picture.
    [[nodiscard]] static PictureData& impl(const Picture& picture);
    [[nodiscard]] static Picture make(QImage rgb);

    // The open painter of the RGB plane; marks the pixels changed.
    [[nodiscard]] static QPainter& begin_painting(PictureData& impl);
    static void end_painting(PictureData& impl);

    // The RGB plane, with painting finished.
    [[nodiscard]] static const QImage& rgb(const Picture& picture);
    // What drawing the picture shows: the RGB plane when nothing is hidden,
    // else a premultiplied ARGB image with the mask and Transparent applied.
    // Valid until the picture or its mask changes.
    [[nodiscard]] static const QImage& composite(const Picture& picture);
    // The picture as one ARGB image, the mask as alpha (for saving).
    [[nodiscard]] static QImage with_alpha(const Picture& picture);

    // A picture from a decoded image; its alpha channel becomes the mask.
    [[nodiscard]] static Picture from_image(const QImage& image);
};

}
