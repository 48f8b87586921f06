#pragma once

#include "store/FileRecognitionServices.h"

namespace movarn::store {

// The library layer's file recognition, for the start-up to install.
class LibraryFileRecognition final : public FileRecognitionServices {
public:
    [[nodiscard]] std::string GetFileName(std::string_view name) const override;
};

}
