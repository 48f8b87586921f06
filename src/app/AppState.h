#pragma once

namespace movarn::app {

// The start-up's and the application object's program-wide values, one
// instance in the program context.
struct AppState {
    // An unhandled error is being reported: from the moment the report is
    // due until the process ends, nothing is saved.
    bool crashing { false };
    // The handler of unhandled errors is waiting before its report; an
    // error in that time is only logged.
    bool reporting { false };
};

[[nodiscard]] AppState& state();

}
