#pragma once

#include <string>

namespace fw {

// The desktop's clipboard, plain text only: whatever else another program
// put there reads as no text. Needs the application object.
class Clipboard {
public:
    [[nodiscard]] bool TextAvailable() const;
    // Empty when there is no text.
    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& text);
};

}
