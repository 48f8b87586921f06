#pragma once

#include <memory>

namespace fw {
class Window;
}

namespace movarn::ui {

class CarbonMenuDelegate;

// What the text fields and the search scope bar ask of the smart playlist
// editor. It installs itself in the program context; until then none is
// open.
class FieldsSmartWindow {
public:
    virtual ~FieldsSmartWindow() = default;

    // The open editor, or nullptr.
    [[nodiscard]] virtual fw::Window* window() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<CarbonMenuDelegate> MenuBar1() { return nullptr; }
    // Makes a new smart playlist from the current search (the editor opens
    // with initSmartPlaylistFromSearch set and SmartEdit clear).
    virtual void new_from_search() { }
};

[[nodiscard]] FieldsSmartWindow& fields_smart_window();

}
