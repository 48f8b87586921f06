#pragma once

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

struct PlatformState {
    Core_Cocoa::State cocoa;
    CarbonDeclares::State carbon;
};

}
