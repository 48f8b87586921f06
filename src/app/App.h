#pragma once

#include "framework/gui/DesktopApplication.h"

namespace movarn::app {

// The application object: it turns an error that nothing caught into a
// crash report and a quit, hands the documents given to the program to
// OpenDocument_LibraryClass, shows the main window when the program is
// started again without documents, and quits the program's way when the
// desktop asks it to end.
class App final : public fw::DesktopApplication {
public:
    // argc and argv must outlive the object.
    App(int& argc, char** argv);

    // Whether an unhandled error is being reported (AppState::crashing).
    [[nodiscard]] bool crashing() const;

protected:
    bool Event_UnhandledException(const std::exception_ptr& error) override;
    // The desktop's open-documents request.
    void Event_OpenDocuments(const std::vector<fw::FolderItem>& items) override;
    void Event_Reopen() override;
    void Event_TerminationRequested() override;
};

// The one application object.
[[nodiscard]] App& application();

}
