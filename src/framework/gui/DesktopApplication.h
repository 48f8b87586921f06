#pragma once

#include "framework/files/FolderItem.h"
#include "framework/runtime/Application.h"
#include "framework/runtime/Event.h"

#include <memory>
#include <vector>

namespace fw {

class Window;

namespace backend {
struct GuiState;
struct GuiAccess;
}

// The application object of a program with windows: the runtime's
// Application on Qt's QApplication, with the open windows, the documents
// given to the program, and its place among the desktop's programs.
// Programs without windows make a plain Application instead.
class DesktopApplication : public Application {
public:
    // argc and argv must outlive the object.
    DesktopApplication(int& argc, char** argv);
    ~DesktopApplication() override;

    // The live one, or nullptr.
    [[nodiscard]] static DesktopApplication* current();

    // Raised once for each file given to the program, at the first pass of
    // the loop (files named on the command line).
    Event<void(const FolderItem& item)> OpenDocument;
    void open_documents(const std::vector<FolderItem>& items);
    // The arguments that name documents: all but the program's name and
    // options (those starting with "-").
    [[nodiscard]] static std::vector<FolderItem> documents_in_arguments(int argc, char** argv);

    // Whether one of the program's windows is the active one.
    [[nodiscard]] bool IsFrontmost() const;
    // Asks the desktop to draw the user's attention to the program while
    // another program is in front.
    void RequestUserAttention();

    // The open windows, oldest first.
    [[nodiscard]] std::vector<std::shared_ptr<Window>> windows() const;

private:
    friend struct backend::GuiAccess;
    std::unique_ptr<backend::GuiState> m_state;
};

}
