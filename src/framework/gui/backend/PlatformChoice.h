#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fw::backend {

// The toolkit's platform for the windowed application: what the user set in
// QT_QPA_PLATFORM stands; otherwise X11 ("xcb") whenever an X display
// answers, since only there can the program place its windows where it
// wants (Wayland treats positions as advice); otherwise the toolkit's own
// choice (nothing). The display is asked only when the choice depends on it.
[[nodiscard]] std::optional<std::string> chosen_platform(bool set_by_user, const std::function<bool()>& x_display_answers);

// Whether the X display that DISPLAY names accepts a connection.
[[nodiscard]] bool x_display_answers();

// Puts chosen_platform's answer for this process into QT_QPA_PLATFORM, before
// the toolkit's application object is made.
void choose_platform();

}
