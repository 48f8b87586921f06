#pragma once

#include "framework/gui/Font.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Window;

namespace backend {
class MenuWidget;
class MenuBarPeer;
struct MenuAccess;
struct MenuBarAccess;
}

// A key that a menu item answers to. The modifiers keep the Mac names:
// command is Ctrl, option is Alt, control is Meta. key is one character
// ("N", ",", "1") or one of "Left", "Right", "Up", "Down", "Return",
// "Escape", "Space", "Delete" (forward delete), "Backspace", "Tab" and "F1"
// to "F12". An empty key is none.
struct MenuKey {
    std::string key;
    bool command { false };
    bool shift { false };
    bool option { false };
    bool control { false };

    [[nodiscard]] bool empty() const { return key.empty(); }
    friend bool operator==(const MenuKey&, const MenuKey&) = default;
};

// The key as the desktop writes it in a menu's shortcut column ("Ctrl+Shift+R",
// "Return"); empty for none or a key it does not know.
[[nodiscard]] std::string key_display_text(const MenuKey& key);

class Menu;

// What was chosen in a popup: the menu the item belongs to (a submenu when
// it was chosen there) and its position in that menu.
struct MenuChoice {
    std::shared_ptr<Menu> menu;
    int position { 0 };
};

// A menu: a list of items, each with its text, a command code the program
// gives it, and its state. Menus exist without any window; a menu bar shows
// them (MenuBar), an item opens another as its submenu, and any menu can be
// popped up at a point. Menus are held by std::shared_ptr.
//
// Positions count from 1 and include hidden items, so an item keeps its
// position while it is hidden. The text "-" makes an item a separator line.
// Operations on a position outside 1 to Count() do nothing, and reads there
// answer nothing (false, empty, 0).
//
// Checkable items show their mark in the menu's mark column; the program
// sets every mark itself (choosing an item never changes one). A radio
// item shows its mark as a dot, a plain checkable one as a check.
//
// Shortcuts: SetKey binds a key and shows it in the shortcut column;
// SetShortcutText shows a text there and binds nothing. The keys of the
// program's menu bar (set_program_menu_bar) work in every window of the
// program.
class Menu final : public std::enable_shared_from_this<Menu> {
public:
    explicit Menu(std::string title = {});
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // The title a menu bar shows for it.
    [[nodiscard]] const std::string& Title() const;
    void SetTitle(std::string title);
    // The size of the menu's text in pixels; 0 is the desktop's own.
    [[nodiscard]] int FontSize() const;
    void SetFontSize(int size);
    // How item texts are shown (the texts themselves stay as set); none
    // shows them as they are.
    void SetWording(std::function<std::string(const std::string& text)> wording);

    [[nodiscard]] int Count() const;
    void Append(const std::string& text, std::uint32_t command = 0);
    // The new item becomes position + 1; 0 inserts at the top, a position
    // past the end appends.
    void InsertAfter(int position, const std::string& text, std::uint32_t command = 0);
    // Removes count items from first on, as far as they exist.
    void Delete(int first, int count = 1);
    void Clear();
    // The position of the first item with that command, 0 when none has it.
    [[nodiscard]] int Find(std::uint32_t command) const;

    [[nodiscard]] std::uint32_t Command(int position) const;
    void SetCommand(int position, std::uint32_t command);
    [[nodiscard]] std::string Text(int position) const;
    void SetText(int position, const std::string& text);
    [[nodiscard]] bool IsSeparator(int position) const;
    [[nodiscard]] bool Enabled(int position) const;
    void SetEnabled(int position, bool enabled);
    [[nodiscard]] bool Visible(int position) const;
    void SetVisible(int position, bool visible);
    [[nodiscard]] bool Checkable(int position) const;
    void SetCheckable(int position, bool checkable);
    [[nodiscard]] bool Radio(int position) const;
    // A radio item is checkable.
    void SetRadio(int position, bool radio);
    [[nodiscard]] bool Checked(int position) const;
    // Checking an item makes it checkable.
    void SetChecked(int position, bool checked);
    // A picture shown before the text, its mask honoured; nil for none.
    [[nodiscard]] Picture Icon(int position) const;
    void SetIcon(int position, const Picture& icon);
    // False shows the icon dimmed while the item itself stays as it is.
    [[nodiscard]] bool IconEnabled(int position) const;
    void SetIconEnabled(int position, bool enabled);
    [[nodiscard]] MenuKey Key(int position) const;
    // Binds the key (an empty key binds none) and clears the shortcut text.
    void SetKey(int position, const MenuKey& key);
    [[nodiscard]] std::string ShortcutText(int position) const;
    // Shows the text in the shortcut column without binding a key, and
    // unbinds the item's key.
    void SetShortcutText(int position, const std::string& text);
    // Name "System" or empty, and size 0, take the menu's own font.
    [[nodiscard]] FontSpec Font(int position) const;
    void SetFont(int position, const FontSpec& font);
    // Levels of 12 pixels by which the item is moved to the right.
    [[nodiscard]] int Indent(int position) const;
    void SetIndent(int position, int level);
    [[nodiscard]] std::shared_ptr<Menu> Submenu(int position) const;
    // Replaces the item's submenu; nullptr makes it a plain item again.
    void SetSubmenu(int position, std::shared_ptr<Menu> submenu);

    // The size the menu opens at, as it stands now.
    [[nodiscard]] int PopupWidth() const;
    [[nodiscard]] int PopupHeight() const;
    // Opens the menu at a point in global coordinates and answers when the
    // user chose an item or dismissed the menu. With item_at_point (a
    // position) the menu opens so that this item lies at the point;
    // otherwise its top left corner is there. The parent (by default the
    // active window) is the window the menu belongs to. Runs a modal
    // tracking loop: fw::Timer actions wait for its end, bzTimers and
    // threads go on. Main context only; from a thread it throws
    // fw::RuntimeException.
    std::optional<MenuChoice> Popup(int x, int y, int item_at_point = 0, Window* parent = nullptr);

    // Raised before the menu opens (from a bar, as a submenu or as a popup),
    // after it closed, and when an item of this menu is chosen, by the mouse
    // or by its key.
    Event<void()> AboutToShow;
    Event<void()> AboutToHide;
    Event<void(int position)> Action;

private:
    friend struct backend::MenuAccess;
    // Owned; let go of the way window widgets are (it may be showing).
    backend::MenuWidget* m_widget;
};

// The menus a window shows in its menu bar (Window::SetMenuBar), in order.
class MenuBar final {
public:
    MenuBar();
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    void Append(std::shared_ptr<Menu> menu);
    [[nodiscard]] int Count() const;
    // By position from 1; nullptr outside.
    [[nodiscard]] std::shared_ptr<Menu> MenuAt(int position) const;

    // For the program's menu bar: raised before a key press that could be
    // one of its items' keys is matched against them, so that the program
    // can enable the items that apply first. A key whose item is disabled
    // then reaches the focused control as a plain key; a key of an enabled
    // item goes to the item only, even where a text field would take it.
    Event<void()> KeyMatching;

private:
    friend struct backend::MenuBarAccess;
    std::unique_ptr<backend::MenuBarPeer> m_peer;
};

// Makes the bar the program's menu bar: its items' keys work in every
// window of the program, whether the window shows the bar or not. The bar
// is held weakly; nullptr leaves the program without one.
void set_program_menu_bar(const std::shared_ptr<MenuBar>& bar);

}
