#pragma once

#include <string>
#include <string_view>

namespace movarn::store {

// File recognition, which the video record reader asks for a display name.
// The start-up installs the library layer's recognition in the program
// context; until then names keep their extensions.
class FileRecognitionServices {
public:
    virtual ~FileRecognitionServices() = default;

    // The name without a known extension and its dot; other names unchanged.
    [[nodiscard]] virtual std::string GetFileName(std::string_view name) const { return std::string(name); }
};

// The implementation in the program context.
[[nodiscard]] FileRecognitionServices& file_recognition();

}
