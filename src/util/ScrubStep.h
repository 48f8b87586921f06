#pragma once

// The player's scrub step.
namespace movarn::Variables {

// The seconds of one scrub step for the scrub setting (0 to 7, stored with
// the preferences): 0.1, 0.5, 2, 5, 10, 20, 30 or 60; 0.5 for any other
// value. The setting is passed in because the preferences keep it.
[[nodiscard]] double getScrubSeconds(int scrubSeconds);

}
