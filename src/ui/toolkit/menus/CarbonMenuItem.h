#pragma once

#include "framework/gui/Menu.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace movarn::ui {

// A handle on one item of a menu bar's menu, found by its command code
// whenever it is used: the first item of parent_menu whose command is
// commandID. The handle keeps no position, so it survives items inserted
// before its item; when no item has the code, every operation does nothing
// and reads answer false or empty. Other parts of the program derive their
// own items from it (library items, Play With entries).
class CarbonMenuItem {
public:
    // The code is the first four bytes of the text as a big-endian number
    // ("Undo"); case matters.
    CarbonMenuItem(std::shared_ptr<fw::Menu> menu, std::string_view code);
    CarbonMenuItem(std::shared_ptr<fw::Menu> menu, std::uint32_t command);
    virtual ~CarbonMenuItem() = default;

    void enable();
    // The item's position in its menu from 1, hidden items counted; 0 when
    // no item has the code.
    [[nodiscard]] int menuItemIndex() const;
    void disable();
    void Setenabled(bool enabled);
    [[nodiscard]] bool enabled() const;
    // A hidden item keeps its position.
    void Setvisible(bool visible);
    [[nodiscard]] bool visible() const;
    void Settext(const std::string& text);
    [[nodiscard]] std::string text() const;
    [[nodiscard]] bool checked() const;
    void Setchecked(bool checked);
    // The shortcut text last given (see ShortcutGrammar.h), empty for none.
    [[nodiscard]] const std::string& keyboardShortcut() const;
    void SetkeyboardShortcut(const std::string& text);

    std::uint32_t commandID;
    std::shared_ptr<fw::Menu> parent_menu;
    // The shortcut text last given.
    std::string graphical_command;
    // Empty unless set: the Arrange items hold their sort code, the rating
    // items their rating.
    std::optional<std::int32_t> tag;

    // How this system binds the item's keys, set by the menu bar for its
    // own items. A Linux key replaces whatever key a shortcut text names
    // (F11 for full screen); display-only items show their keys without
    // binding them, so that those keys reach the windows' own key handling.
    fw::MenuKey linux_key;
    bool keys_display_only { false };

private:
    friend class CarbonMenuBar;
    // Binds or shows the key of a shortcut text, as this system does.
    void apply_shortcut(const std::string& text);
};

}
