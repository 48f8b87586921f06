#include "ui/dialogs/ErrorWindowMessages.h"

#include "ui/dialogs/DialogState.h"
#include "ui/dialogs/ErrorWindow.h"

#include <string>

namespace movarn::dialogs {

void ErrorWindowMessages::ShowMessage(std::string_view key, std::string_view file_name)
{
    Variables::DialogState& dialogs = Variables::dialogs();
    dialogs.FileName = std::string(file_name);
    dialogs.ErrorType = std::string(key);
    ErrorWindow::instance()->Show();
}

}
