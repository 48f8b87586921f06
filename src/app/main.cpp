// The program's entry: one running program per user; the file types, the
// application object, the hidden start-up window, then the event loop.
#include "app/App.h"
#include "app/AppState.h"
#include "app/InstanceClaim.h"
#include "app/LaunchWindow.h"
#include "app/ServiceRegistry.h"
#include "framework/base/ProgramContext.h"
#include "library/FileTypes.h"

int main(int argc, char** argv)
{
    using namespace movarn;
    const fw::ScopedProgramContext context;
    auto claim = app::claim_program_instance(argc, argv);
    if (claim.exit_status)
        return *claim.exit_status;
    FileTypes::_Initialize();
    app::App application(argc, argv);
    app::register_services(application);
    if (claim.instance)
        claim.instance->accept_messages();
    (void)app::launch_window();
    const int status = application.run();
    // An error ended the program: it never ends with success.
    return app::state().crashing ? 1 : status;
}
