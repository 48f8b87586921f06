#pragma once

#include <memory>

namespace fw {
class CriticalSection;
}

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
    // Held while import results are applied to the library and while
    // sharing requests that touch it are answered; made by the start-up
    // checks.
    std::shared_ptr<fw::CriticalSection> MovieDatabase_mutex;
};

[[nodiscard]] AppState& state();

}
