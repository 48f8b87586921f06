#pragma once

#include "store/MessageServices.h"

namespace movarn::dialogs {

// The message catalogue's door for the layers below: a message goes to the
// message window (Variables.ErrorType and FileName, then the single
// instance shown). The start-up installs it in the program context.
class ErrorWindowMessages final : public store::MessageServices {
public:
    void ShowMessage(std::string_view key, std::string_view file_name) override;
};

}
