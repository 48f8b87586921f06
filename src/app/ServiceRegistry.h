#pragma once

namespace movarn::app {

class App;

// Installs the program's implementations of the interfaces that its layers
// call, in the current program context: the one list of what fills what.
// The start-up calls it once, before the event loop; the main window and
// the dialogs install themselves while they exist.
void register_services(App& app);

}
