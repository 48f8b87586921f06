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
//
// Unless QT_QPA_PLATFORM is set, it runs on X11 whenever an X display
// answers, else on the toolkit's default platform (backend/PlatformChoice.h).
// The end of the desktop session raises TerminationRequested, like the
// termination signals.
class DesktopApplication : public Application {
public:
    // argc and argv must outlive the object.
    DesktopApplication(int& argc, char** argv);
    ~DesktopApplication() override;

    // The live one, or nullptr.
    [[nodiscard]] static DesktopApplication* current();

    // Asks every open window to close, newest first (CancelClose with
    // app_quitting true), and closes it; the first window that refuses ends
    // the request with the loop running. Once all have closed the loop ends
    // with exit code 0. Quit(code) ends the loop at once.
    void Quit();
    using Application::Quit;

    // Raised once for each request to open documents, with its whole list:
    // the files named on the command line (at the first pass of the loop)
    // and those a later start of the program hands over.
    Event<void(const std::vector<FolderItem>& items)> OpenDocuments;
    // Raised when a later start of the program names no documents: the
    // program shows itself.
    Event<void()> Reopen;
    void open_documents(const std::vector<FolderItem>& items);
    void reopen();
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

protected:
    virtual void Event_OpenDocuments(const std::vector<FolderItem>& items);
    virtual void Event_Reopen();

private:
    friend struct backend::GuiAccess;
    std::unique_ptr<backend::GuiState> m_state;
};

}
