#pragma once

#include <string>
#include <string_view>

namespace movarn::dialogs {

// One message of the message window: what it changes of the window as
// designed (title "Error Loading Video", the design body, "OK" alone).
// Widening a button by N moves its left edge N to the left and keeps its
// right edge; a widened OK button takes a shown second button N to the
// left with it, so the gap between them stays.
struct MessageEntry {
    std::string_view key {};   // matched whole, letter case ignored
    std::string_view title {};
    // The body, or a function that words it when the message opens.
    std::string_view body {};
    std::string (*make_body)() { nullptr };
    std::string_view ok_caption {};   // empty: "OK"
    int ok_widening { 0 };
    // The second button, left of OK; hidden when empty. "Upgrade" shows
    // only when the program knows its download page.
    std::string_view second_caption {};
    int second_widening { 0 };
    // Escape presses the second button instead of OK (Return stays OK's).
    bool escape_on_second { false };
    // The check box below the body, unchecked; hidden when empty. It adds
    // 20 pixels to the window's height.
    std::string_view check_box_caption {};
    int window_widening { 0 };
    // Closing the message selects the first sidebar row.
    bool change_index_on_close { false };
    bool beeps { true };
};

// The entry of the key, or nullptr for a key without one (a status value,
// a misspelt key).
[[nodiscard]] const MessageEntry* find_message(std::string_view key);

// A version held as a decimal number, shown with a point between its
// digits after the point: "7.02" as "7.0.2", "6" as "6"; what follows a
// second point is dropped.
[[nodiscard]] std::string DottedVersion(std::string_view version);

}
