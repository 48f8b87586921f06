#pragma once

#include "store/PictureServices.h"

#include <string>
#include <vector>

namespace movarn::test {

// Decodes nothing; records what it was given.
class FakePictures final : public store::PictureServices {
public:
    std::shared_ptr<fw::Picture> StringtoPicture(std::string_view bytes, std::string_view mime_type) const override
    {
        decoded.emplace_back(std::string(mime_type) + "|" + std::string(bytes));
        return nullptr;
    }

    // Each decoding asked for, as "mime type|bytes".
    mutable std::vector<std::string> decoded;
};

}
