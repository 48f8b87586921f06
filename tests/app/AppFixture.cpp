#include "app/AppFixture.h"

#include "app/ServiceRegistry.h"
#include "core/ProgramFolder.h"
#include "framework/gui/Window.h"

#include <filesystem>

namespace movarn::test {

void FakeMainWindow::open_and_show()
{
    ++opened;
    if (!window)
        window = fw::make_window<fw::Window>();
    window->Show();
}

AppFixture::AppFixture()
{
    app::register_services(app());
    auto& services = context.get();
    services.install<store::MessageServices>(messages);
    services.install<store::ImportServices>(imports);
    services.install<app::MainWindowAccess>(main_window);
}

AppFixture::~AppFixture()
{
    for (const auto& window : app().windows())
        window->Close();
}

fw::FolderItem AppFixture::program_folder()
{
    const fw::FolderItem folder = core::program_folder();
    std::filesystem::create_directories(folder.NativePath());
    return folder;
}

void AppFixture::settle_pending_quit()
{
    app().Quit(0);
    (void)app().run();
}

}
