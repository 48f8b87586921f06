#pragma once

#include <cstdint>
#include <vector>

// The program-wide state of the desktop stand-ins: its part of the designed
// modules Core_Cocoa and CarbonDeclares, one instance in the program
// context, reached through each module's state().

namespace movarn::Core_Cocoa {

struct State {
    // Set once initialize has run.
    bool initialized { false };
};

[[nodiscard]] State& state();

}

namespace movarn::CarbonDeclares {

struct State {
    // An attention request stands, from NotifyStart until NotifyStop.
    bool NotificationFlag { false };
};

[[nodiscard]] State& state();

}

namespace movarn::platform {

class OpenPanel;

// The open panels between initialize and close, which the filter looks
// up by ID, and the ID the next one receives.
struct OpenPanelRegistry {
    std::vector<OpenPanel*> open_panels;
    std::uint32_t open_panel_next_ID { 0 };
};

struct PlatformState {
    Core_Cocoa::State cocoa;
    CarbonDeclares::State carbon;
    OpenPanelRegistry panels;
};

[[nodiscard]] OpenPanelRegistry& open_panel_registry();

}
