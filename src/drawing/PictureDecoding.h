#pragma once

#include "store/PictureServices.h"

namespace movarn::drawing {

// Decodes the pictures the library files carry (the PNG thumbnails of
// older video records) with the framework's picture reader. The start-up
// installs it for the run.
class PictureDecoding final : public store::PictureServices {
public:
    [[nodiscard]] std::shared_ptr<fw::Picture> StringtoPicture(std::string_view bytes,
        std::string_view mime_type) const override;
};

}
