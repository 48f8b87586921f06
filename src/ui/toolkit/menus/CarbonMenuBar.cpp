#include "ui/toolkit/menus/CarbonMenuBar.h"

#include "core/Core_Carbon.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Window.h"
#include "framework/image/ThemeIcon.h"
#include "model/ModelState.h"
#include "ui/toolkit/menus/MenuCatalogue.h"
#include "ui/toolkit/menus/ShortcutGrammar.h"
#include "util/HelperState.h"
#include "util/SystemChecks.h"

#include <map>
#include <string_view>

namespace movarn::ui {

namespace {

constexpr int open_with_icon_size = 16;

MenuBarWindows& windows()
{
    return fw::program_context().service<MenuBarWindows>();
}

// This system's wording of texts that name the original's file manager;
// the texts themselves stay as the program sets them.
std::string shown_wording(const std::string& text)
{
    return text == "Show in Finder" ? std::string("Show in File Manager") : text;
}

void apply_flags(fw::Menu& menu, int position, unsigned flags)
{
    using namespace catalogue_flag;
    if (flags & checkable)
        menu.SetCheckable(position, true);
    if (flags & radio)
        menu.SetRadio(position, true);
    if (flags & hidden)
        menu.SetVisible(position, false);
}

}

CarbonMenuBar::CarbonMenuBar()
    : m_bar(std::make_shared<fw::MenuBar>())
{
}

CarbonMenuBar::~CarbonMenuBar() = default;

void CarbonMenuBar::initialize()
{
    if (m_bar->Count() > 0)
        return;
    // The bar's menus by their paths. A submenu is made by its holder's
    // line, before its own lines; any other path is a menu of the bar.
    std::map<std::string_view, std::shared_ptr<fw::Menu>> menus;
    const auto menu_named = [&](std::string_view path) {
        auto& menu = menus[path];
        if (!menu) {
            menu = std::make_shared<fw::Menu>(std::string(path));
            menu->SetWording(shown_wording);
            bind_menu(menu);
            m_bar->Append(menu);
        }
        return menu;
    };
    for (const CatalogueRow& row : menu_catalogue()) {
        const auto menu = menu_named(row.menu);
        const std::uint32_t code = Core_Carbon::string_to_OSType(row.code);
        menu->Append(std::string(row.text), code);
        const int position = menu->Count();
        apply_flags(*menu, position, row.flags);
        if (!row.submenu.empty()) {
            auto submenu = std::make_shared<fw::Menu>(std::string(row.text));
            submenu->SetWording(shown_wording);
            bind_menu(submenu);
            menu->SetSubmenu(position, submenu);
            menus[row.submenu] = submenu;
        }
        if (!row.global)
            continue;
        auto item = std::make_shared<CarbonMenuItem>(menu, code);
        item->linux_key = parse_keyboard_shortcut(row.linux_key).key;
        item->keys_display_only = (row.flags & catalogue_flag::display_only) != 0;
        if (!row.shortcut.empty())
            item->SetkeyboardShortcut(std::string(row.shortcut));
        this->*row.global = item;
        if (!(row.flags & catalogue_flag::own))
            all_menu_items.push_back(item);
    }

    OpenWithMenu_ref = MovieOpenWith->parent_menu->Submenu(MovieOpenWith->menuItemIndex());
    ControlsSwitchToMovie_ref = ControlsSwitchToMovie->parent_menu->Submenu(ControlsSwitchToMovie->menuItemIndex());
    FileExport_ref = FileExport->parent_menu->Submenu(FileExport->menuItemIndex());
    FileLibrary_ref = FileLibrary->parent_menu->Submenu(FileLibrary->menuItemIndex());
    ConvertMenuItems.clear();

    m_bar->KeyMatching = [this] { EnableMenuItems(true); };
    fw::set_program_menu_bar(m_bar);
    // The bar lives in the program context, which outlives the entry.
    fw::program_context().install<Variables::OpenWithMenus>(
        std::shared_ptr<Variables::OpenWithMenus>(std::shared_ptr<void>(), this));
}

void CarbonMenuBar::bind_menu(const std::shared_ptr<fw::Menu>& menu)
{
    fw::Menu* const raw = menu.get();
    menu->AboutToShow = [this] { EnableMenuItems(false); };
    menu->AboutToHide = [this] { menu_closed(); };
    menu->Action = [this, raw](int position) { event_handler(raw->shared_from_this(), position); };
}

void CarbonMenuBar::setDelegate(const std::shared_ptr<CarbonMenuDelegate>& delegate)
{
    cur_delegate = delegate;
    if (!EditUndo)
        return;
    EditUndo->Settext("Undo");
    EditRedo->Settext("Redo");
    EditCopy->Settext("Copy");
    EditPaste->Settext("Paste");
}

void CarbonMenuBar::EnableMenuItems(bool keyMatching)
{
    for (const auto& item : all_menu_items)
        item->disable();
    if (Variables::state().MainWinOpen) {
        for (const auto& item : windows().library_items()) {
            if (item)
                item->disable();
        }
    }
    for (const auto& item : open_with_items)
        item->disable();
    for (const auto& item : ConvertMenuItems) {
        if (item)
            item->disable();
    }
    if (const auto delegate = cur_delegate.lock())
        delegate->EnableMenuItems(keyMatching);
    if (fw::Window* window = fw::active_window())
        window->enable_menu_items();
}

Item CarbonMenuBar::find_item(std::uint32_t command) const
{
    const auto first_with_code = [command](const std::vector<Item>& items) -> Item {
        for (const auto& item : items) {
            if (item && item->commandID == command)
                return item;
        }
        return nullptr;
    };
    if (auto item = first_with_code(all_menu_items))
        return item;
    if (Variables::state().MainWinOpen) {
        if (auto item = first_with_code(windows().library_items()))
            return item;
    }
    return first_with_code(open_with_items);
}

std::string CarbonMenuBar::global_name(std::uint32_t command) const
{
    for (const CatalogueRow& row : menu_catalogue()) {
        if (row.global && Core_Carbon::string_to_OSType(row.code) == command)
            return std::string(row.name);
    }
    return {};
}

void CarbonMenuBar::event_handler(const std::shared_ptr<fw::Menu>& menu, int position)
{
    const std::uint32_t command = menu->Command(position);
    if (FileQuit && menu == FileQuit->parent_menu && command == FileQuit->commandID) {
        Variables::AppQuit();
        return;
    }
    if (command != 0) {
        if (const Item item = find_item(command)) {
            if (const auto delegate = cur_delegate.lock()) {
                delegate->Action(item);
            } else if (fw::Window* window = fw::active_window()) {
                const std::string name = global_name(command);
                if (!name.empty())
                    window->handle_menu_command(name);
            }
        }
    }
    if (menu == ControlsSwitchToMovie_ref)
        windows().SwitchToMovieMenu_Action(position);
    else if (menu == FileExport_ref)
        windows().MenuConvert(position);
}

void CarbonMenuBar::menu_closed()
{
    if (Variables::state().MainWinOpen)
        windows().redraw_main_window();
}

std::shared_ptr<fw::MenuBar> CarbonMenuBar::menu_bar() const
{
    return m_bar;
}

void CarbonMenuBar::open_with_items_changed()
{
    if (!OpenWithMenu_ref)
        return;
    OpenWithMenu_ref->Clear();
    open_with_items.clear();
    for (const auto& entry : Variables::helpers().OpenWithMenuItems) {
        OpenWithMenu_ref->Append(entry.text, entry.commandID);
        const int position = OpenWithMenu_ref->Count();
        if (!entry.icon_name.empty())
            OpenWithMenu_ref->SetIcon(position, fw::ThemeIcon({ entry.icon_name }, open_with_icon_size));
        auto item = std::make_shared<CarbonMenuItem>(OpenWithMenu_ref, entry.commandID);
        item->SetkeyboardShortcut(entry.keyboardShortcut);
        open_with_items.push_back(std::move(item));
    }
}

CarbonMenuBar& carbon_menu_bar()
{
    return fw::program_context().state<CarbonMenuBar>();
}

}
