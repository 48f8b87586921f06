#pragma once

#include <functional>

namespace fw {
class FileDialog;
}

namespace movarn::test {

// Runs the action on the next file dialog that opens, once its folder is
// listed, while the code that opened it waits in ShowModal. A dialog the
// action leaves open is then cancelled.
void on_next_file_dialog(std::function<void(fw::FileDialog& dialog)> action);

}
