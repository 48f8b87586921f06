#pragma once

#include <string_view>

namespace movarn::store {

// The message catalogue: the message window shows the text kept under a
// key, with the file name where the key's text has one. The start-up
// installs the message window in the program context; until then a
// message goes to the log, so the user's warnings are never silently lost.
class MessageServices {
public:
    virtual ~MessageServices() = default;

    virtual void ShowMessage(std::string_view key, std::string_view file_name);
};

// The implementation in the program context.
[[nodiscard]] MessageServices& messages();

}
