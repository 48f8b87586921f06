#pragma once

#include <memory>
#include <string_view>

namespace fw {
class Picture;
}

namespace movarn::store {

// Decoding pictures, which needs the drawing layer: the video record reader
// decodes the thumbnails of older records. The start-up installs the
// decoder in the program context; until then nothing decodes.
class PictureServices {
public:
    virtual ~PictureServices() = default;

    // The picture held by the bytes (of the given MIME type, "image/png");
    // null when they do not decode.
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> StringtoPicture(std::string_view /*bytes*/,
        std::string_view /*mime_type*/) const
    {
        return nullptr;
    }
};

// The implementation in the program context.
[[nodiscard]] PictureServices& pictures();

}
