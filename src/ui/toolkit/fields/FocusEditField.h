#pragma once

#include "framework/gui/EditField.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Timer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace movarn::ui {

class FocusEditField;
class FocusEditField_MenuDelegate;

// One entry of a field's typing history: its text, selection and scroll.
class FocusEditField_UndoRedoState {
public:
    explicit FocusEditField_UndoRedoState(const fw::EditField& field);

    // Entries are the same step when their texts are the same, letter case
    // included: a change of case alone is a change.
    [[nodiscard]] bool equals(const FocusEditField_UndoRedoState& other) const { return text == other.text; }

    std::string text;
    std::int32_t selStart;
    std::int32_t selLength;
    std::int32_t scrollPositionX;
    std::int32_t scrollPosition;
};

// Commits a field's typing groups: every tick asks the field to commit
// when the text has been quiet for long enough. Made off, 3000 ms.
class FocusEditField_UndoRedoTimer final : public fw::Timer {
public:
    explicit FocusEditField_UndoRedoTimer(FocusEditField* field);

    FocusEditField* field_ref;
};

// The program's edit field. Besides the desktop's field it has:
//
// - its own typing history for one focus period: typing is grouped into
//   one step after 3 seconds of quiet, or at once when the menus are used;
//   Undo and Redo of the Edit menu act on it;
// - a key filter (keys_allowed, allowed_command_keys for keys with Ctrl,
//   no_colons) and a clean-up of text that was not typed (pastes, drops,
//   middle clicks, assignments): line breaks, LimitText, colons and
//   refused characters;
// - the menu bar while it has the focus: its menu delegate serves the Edit
//   menu, and at focus loss the menu bar goes back to its window's;
// - its own contextual Edit menu, horizontal scrolling by the wheel, and
//   click, double-click and drag handling for presses delivered by hand.
//
// Its handled events reach the owner as usual (GotFocus, LostFocus,
// KeyDown for keys that passed the filter, TextChange after the clean-up,
// SelChange, MouseDown, MouseWheel, Open, Close).
class FocusEditField : public fw::EditField {
public:
    explicit FocusEditField(bool multiline = false);
    ~FocusEditField() override;

    static constexpr double undo_group_seconds = 3.0;
    static constexpr std::size_t undo_limit = 100;

    bool hasFocus { false };
    // Measures with the field's font as it was after the owner's Open.
    fw::Picture pic;
    // The next text change comes from a key that passed the filter.
    bool key_pressed { false };
    // Clean text as for a one-line field although the field is multi-line.
    bool single_line { false };
    bool no_colons { false };
    // When not empty, the only characters that may be typed or kept.
    std::string keys_allowed;
    bool beep_on_key_not_allowed { false };
    // Keys that may reach the field with Ctrl held.
    std::string allowed_command_keys;
    bool undo_redo_enabled { false };
    bool use_selection_for_find_enabled { false };

    // The history, oldest first; while focused it holds 1 to 100 entries,
    // the last the committed state.
    std::vector<FocusEditField_UndoRedoState> undo_list;
    std::vector<FocusEditField_UndoRedoState> redo_list;
    std::unique_ptr<FocusEditField_UndoRedoTimer> undo_redo_timer;
    // Clears key_pressed once the key that set it has been handled, so
    // that a later change (a middle-click paste, a drop) counts as not
    // typed even when the key changed no text.
    fw::Timer key_handled;
    bool undo_redo_active { false };
    double last_undo_time { 0 };
    bool undo_changed { false };

    std::shared_ptr<FocusEditField_MenuDelegate> menu_delegate;

    // Presses delivered by hand.
    std::int32_t selAnchor { 0 };
    bool isContextualClick { false };
    double LastClick { 0 };
    std::int32_t LastX { 0 };
    std::int32_t LastY { 0 };
    bool isDoubleClick { false };

    // Commits the current state as a step when it differs from the last
    // one and the group is over (force: at once).
    void update_undo_redo(bool force);
    void apply_undo_redo(const FocusEditField_UndoRedoState& state);
    // Replaces the selection by value, leaving the caret before it.
    void SetfixedSelText(const std::string& value);
    // Replaces the selection by text that was not typed (the Edit menu's
    // paste, cut and clear): it is cleaned like any paste.
    void replace_selection(const std::string& text);
    void redo();
    void undo();
    [[nodiscard]] bool hasUndo() const { return undo_list.size() >= 2; }
    [[nodiscard]] bool hasRedo() const { return !redo_list.empty(); }
    // Scrolls so that the selection shows.
    void jump_to_selection();

    // The Edit menu's commands that change the field.
    virtual void EditCut_Action();
    virtual void EditClear_Action();
    virtual void EditUndo_Action();
    virtual void EditRedo_Action();
    void finishLostFocus();

    bool callMouseDown(int x, int y, bool from_event);
    void callMouseDrag(int x, int y);
    void callMouseUp(int x, int y);

    // The keys that move, delete or leave: they pass every key test.
    [[nodiscard]] static bool functional_key(const std::string& key);

protected:
    void Event_Open() override;
    void Event_Close() override;
    void Event_GotFocus() override;
    void Event_LostFocus() override;
    bool Event_KeyDown(const std::string& key) override;
    void Event_TextChange() override;
    void Event_SelChange() override;
    bool Event_MouseDown(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;

    // Where the field raises its events to the owner, after its own work; a
    // subclass overrides them to do its work around the raising.
    virtual void Raise_Open() { fw::EditField::Event_Open(); }
    virtual void Raise_Close() { fw::EditField::Event_Close(); }
    virtual void Raise_GotFocus() { fw::EditField::Event_GotFocus(); }
    virtual void Raise_LostFocus() { fw::EditField::Event_LostFocus(); }
    virtual bool Raise_KeyDown(const std::string& key) { return fw::EditField::Event_KeyDown(key); }
    virtual void Raise_TextChange() { fw::EditField::Event_TextChange(); }

private:
    void clean_up_text();
    void remove_refused_characters();
    void open_contextual_menu();
    // The field's window holds the menu bar's delegate it hands back to.
    void hand_menu_bar_back();
};

// The seconds of the framework's clock.
[[nodiscard]] double now_seconds();

}
