#include "ui/toolkit/fields/FocusEditField.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Clipboard.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "framework/text/Text.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "ui/toolkit/fields/FieldState.h"
#include "ui/toolkit/fields/FieldsMainWindow.h"
#include "ui/toolkit/fields/FieldsPrefsWindow.h"
#include "ui/toolkit/fields/FieldsSmartWindow.h"
#include "ui/toolkit/fields/FocusEditField_MenuDelegate.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/HCMenu.h"
#include "util/ApplicationHost.h"
#include "util/HelperState.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace movarn::ui {

namespace {

constexpr double double_click_seconds = 0.5;
// The contextual menu is kept at least this wide.
constexpr int contextual_menu_width = 145;

std::size_t byte_offset(std::string_view text, int characters)
{
    return fw::text::left_characters(text, static_cast<std::size_t>(std::max(characters, 0))).size();
}

int characters_in(std::string_view text)
{
    return static_cast<int>(fw::text::character_count(text));
}

// Whether the list holds the character, letter case ignored.
bool holds_character(std::string_view list, std::string_view character)
{
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t next = byte_offset(list.substr(at), 1);
        if (fw::text::equals_ci(list.substr(at, next), character))
            return true;
        at += next;
    }
    return false;
}

bool in_window(const fw::EditField& field, const fw::Window* window)
{
    return window && field.Window() == window;
}

void set_text(const Item& item, const std::string& text)
{
    if (item)
        item->Settext(text);
}

}

double now_seconds()
{
    return fw::Microseconds() / 1'000'000.0;
}

FocusEditField_UndoRedoState::FocusEditField_UndoRedoState(const fw::EditField& field)
    : text(field.Text())
    , selStart(field.SelStart())
    , selLength(field.SelLength())
    , scrollPositionX(field.ScrollPositionX())
    , scrollPosition(field.ScrollPosition())
{
}

FocusEditField_UndoRedoTimer::FocusEditField_UndoRedoTimer(FocusEditField* field)
    : field_ref(field)
{
    SetMode(fw::TimerMode::Off);
    SetPeriod(3000);
    Action = [this] {
        if (field_ref)
            field_ref->update_undo_redo(false);
    };
}

FocusEditField::FocusEditField(bool multiline)
    : fw::EditField(multiline)
{
    key_handled.SetPeriod(0);
    key_handled.Action = [this] { key_pressed = false; };
}

FocusEditField::~FocusEditField()
{
    if (menu_delegate)
        menu_delegate->parent_field = nullptr;
    if (undo_redo_timer)
        undo_redo_timer->field_ref = nullptr;
}

bool FocusEditField::functional_key(const std::string& key)
{
    if (key.size() != 1)
        return false;
    switch (key[0]) {
    case 28: case 29: case 30: case 31: case 9: case 1: case 4: case 11: case 12: case 8: case 10: case 13: case 27: case 3:
        return true;
    default:
        return false;
    }
}

void FocusEditField::Event_Open()
{
    pic = fw::Picture(1, 1);
    undo_redo_timer = std::make_unique<FocusEditField_UndoRedoTimer>(this);
    undo_redo_enabled = true;
    menu_delegate = std::make_shared<FocusEditField_MenuDelegate>(this);
    Raise_Open();
    fw::Graphics& g = pic.Graphics();
    g.SetTextSize(TextSize());
    g.SetBold(Bold());
    g.SetTextFont(TextFont());
}

void FocusEditField::Event_Close()
{
    if (Variables::application_host().crashing())
        return;
    if (hasFocus)
        finishLostFocus();
    if (undo_redo_timer) {
        undo_redo_timer->SetMode(fw::TimerMode::Off);
        undo_redo_timer->field_ref = nullptr;
    }
    undo_redo_timer.reset();
    if (menu_delegate)
        menu_delegate->parent_field = nullptr;
    menu_delegate.reset();
    Raise_Close();
}

void FocusEditField::Event_GotFocus()
{
    hasFocus = true;
    if (Text().empty()) {
        // Typed changes both: no clean-up, and the field lays out its
        // caret for an empty text anew.
        key_pressed = true;
        SetText(" ");
        key_pressed = true;
        SetText({});
    }
    Raise_GotFocus();
    if (!hasFocus)
        return;
    carbon_menu_bar().setDelegate(menu_delegate);
    Variables::fields().FocusEditField_hasFocus = true;
    undo_list.clear();
    redo_list.clear();
    undo_list.emplace_back(*this);
    if (undo_redo_timer) {
        undo_redo_timer->SetPeriod(3000);
        undo_redo_timer->SetMode(fw::TimerMode::Multiple);
    }
    last_undo_time = now_seconds();
    undo_changed = false;
}

void FocusEditField::Event_LostFocus()
{
    CarbonMenuBar& bar = carbon_menu_bar();
    set_text(bar.EditUndo, "Undo");
    set_text(bar.EditRedo, "Redo");
    hasFocus = false;
    Raise_LostFocus();
    if (!hasFocus)
        finishLostFocus();
}

void FocusEditField::finishLostFocus()
{
    CarbonMenuBar& bar = carbon_menu_bar();
    set_text(bar.EditUndo, "Undo");
    set_text(bar.EditRedo, "Redo");
    hasFocus = false;
    Variables::fields().FocusEditField_hasFocus = false;
    if (undo_redo_timer)
        undo_redo_timer->SetMode(fw::TimerMode::Off);
    undo_list.clear();
    redo_list.clear();
    hand_menu_bar_back();
}

void FocusEditField::hand_menu_bar_back()
{
    CarbonMenuBar& bar = carbon_menu_bar();
    FieldsMainWindow& main = fields_main_window();
    FieldsPrefsWindow& prefs = fields_prefs_window();
    FieldsSmartWindow& smart = fields_smart_window();
    if (Variables::state().MainWinOpen && in_window(*this, main.window()))
        bar.setDelegate(main.MenuBar1());
    else if (Variables::helpers().PrefsWinOpen && in_window(*this, prefs.window()))
        bar.setDelegate(prefs.MenuBar1());
    else if (in_window(*this, smart.window()))
        bar.setDelegate(smart.MenuBar1());
    else
        bar.setDelegate(nullptr);
}

bool FocusEditField::Event_KeyDown(const std::string& key)
{
    if (Variables::state().MainWinOpen && in_window(*this, fields_main_window().window())
        && fields_main_window().CoverWindowCanvas_Visible())
        return true;
    if (!functional_key(key)) {
        if (!fw::KeyCommandHeld()) {
            if (!keys_allowed.empty() && !holds_character(keys_allowed, key)) {
                if (beep_on_key_not_allowed)
                    fw::Beep();
                return true;
            }
        } else if (!holds_character(allowed_command_keys, key)) {
            fw::Beep();
            return true;
        }
    }
    if (Raise_KeyDown(key))
        return true;
    key_pressed = true;
    key_handled.SetMode(fw::TimerMode::Single);
    if (no_colons && key == ":") {
        SetSelText("-");
        return true;
    }
    return false;
}

void FocusEditField::Event_TextChange()
{
    if (undo_redo_active) {
        Raise_TextChange();
        return;
    }
    if ((!Multiline() || single_line) && !key_pressed)
        clean_up_text();
    key_pressed = false;
    redo_list.clear();
    last_undo_time = now_seconds();
    undo_changed = true;
    Raise_TextChange();
}

// Each correction changes the text and so runs this clean-up again, nested,
// before the outer pass goes on.
void FocusEditField::clean_up_text()
{
    for (const char line_break : { '\r', '\n' }) {
        const std::string text = Text();
        const std::size_t at = text.find(line_break);
        if (at == std::string::npos)
            continue;
        SetScrollPosition(0);
        const std::string kept = text.substr(0, at);
        SetText(kept);
        SetSelStart(characters_in(kept));
    }
    if (LimitText() >= 1 && characters_in(Text()) > LimitText()) {
        SetText(std::string(fw::text::left_characters(Text(), static_cast<std::size_t>(LimitText()))));
        SetSelStart(LimitText());
    }
    if (no_colons) {
        const std::string text = Text();
        if (text.find(':') != std::string::npos) {
            const int caret = SelStart();
            std::string hyphens = text;
            std::replace(hyphens.begin(), hyphens.end(), ':', '-');
            SetText(hyphens);
            SetSelStart(caret);
        }
    }
    if (!keys_allowed.empty())
        remove_refused_characters();
}

void FocusEditField::remove_refused_characters()
{
    int caret = SelStart();
    for (int at = 0; at < caret;) {
        SetSelStart(at);
        SetSelLength(1);
        if (holds_character(keys_allowed, SelText())) {
            ++at;
            continue;
        }
        SetSelText({});
        --caret;
    }
    SetSelStart(caret);
    if (caret == 0)
        fw::Beep();
}

void FocusEditField::Event_SelChange()
{
    fw::EditField::Event_SelChange();
    if (undo_list.empty() || undo_changed || undo_redo_active)
        return;
    FocusEditField_UndoRedoState& newest = undo_list.back();
    newest.selStart = SelStart();
    newest.selLength = SelLength();
    newest.scrollPosition = ScrollPosition();
    newest.scrollPositionX = ScrollPositionX();
}

void FocusEditField::update_undo_redo(bool force)
{
    if (undo_list.empty())
        return;
    FocusEditField_UndoRedoState current(*this);
    if (undo_list.back().equals(current))
        return;
    const double now = now_seconds();
    const double quiet = now - last_undo_time;
    if (!force && quiet < undo_group_seconds && undo_redo_timer && undo_redo_timer->Mode() == fw::TimerMode::Multiple) {
        // The group is still open: tick again 250 ms after it can end.
        undo_redo_timer->SetMode(fw::TimerMode::Off);
        undo_redo_timer->SetPeriod(fw::saturating_cast<std::int64_t>((undo_group_seconds - quiet) * 1000 + 250));
        undo_redo_timer->SetMode(fw::TimerMode::Multiple);
        return;
    }
    last_undo_time = now;
    undo_list.push_back(std::move(current));
    if (undo_list.size() > undo_limit)
        undo_list.erase(undo_list.begin());
    redo_list.clear();
    undo_changed = false;
}

void FocusEditField::apply_undo_redo(const FocusEditField_UndoRedoState& state)
{
    undo_redo_active = true;
    SetText(state.text);
    SetSelStart(state.selStart);
    SetSelLength(state.selLength);
    SetScrollPosition(state.scrollPosition);
    SetScrollPositionX(state.scrollPositionX);
    undo_redo_active = false;
}

void FocusEditField::undo()
{
    if (undo_list.size() < 2)
        return;
    redo_list.push_back(undo_list.back());
    undo_list.pop_back();
    apply_undo_redo(undo_list.back());
}

void FocusEditField::redo()
{
    if (redo_list.empty())
        return;
    FocusEditField_UndoRedoState state = redo_list.back();
    undo_list.push_back(state);
    apply_undo_redo(state);
    redo_list.pop_back();
}

void FocusEditField::SetfixedSelText(const std::string& value)
{
    const int start = SelStart();
    const int length = SelLength();
    const std::string old = Text();
    key_pressed = false;
    SetText(old.substr(0, byte_offset(old, start)) + value + old.substr(byte_offset(old, start + length)));
    SetSelStart(start);
}

void FocusEditField::EditCut_Action()
{
    fw::Clipboard().SetText(SelText());
    replace_selection({});
}

void FocusEditField::EditClear_Action()
{
    replace_selection({});
}

void FocusEditField::EditUndo_Action()
{
    if (undo_redo_enabled)
        undo();
}

void FocusEditField::EditRedo_Action()
{
    if (undo_redo_enabled)
        redo();
}

void FocusEditField::replace_selection(const std::string& text)
{
    key_pressed = false;
    SetSelText(text);
}

void FocusEditField::jump_to_selection()
{
    fw::Picture measure(1, 1);
    fw::Graphics& g = measure.Graphics();
    g.SetTextSize(TextSize());
    g.SetTextFont(TextFont());
    g.SetBold(Bold());
    g.SetItalic(Italic());
    g.SetUnderline(Underline());
    const std::string text = Text();
    const std::string before = text.substr(0, byte_offset(text, SelStart()));
    const int u = fw::saturating_cast<int>(g.StringWidth(before));
    const int a = fw::saturating_cast<int>(g.StringWidth(SelText()));
    const int scrolled = ScrollPositionX();
    if (u < scrolled)
        SetScrollPositionX(u);
    else if (scrolled < u + a - Width() + 3)
        SetScrollPositionX(u + a - Width() + 3);
}

bool FocusEditField::Event_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    if (fw::EditField::Event_MouseWheel(x, y, deltaX, deltaY))
        return false;
    if (!Enabled() || !Window() || Multiline() || !pic)
        return false;
    const int room = std::max(0, fw::saturating_cast<int>(pic.Graphics().StringWidth(Text())) - (Width() - 2));
    const int wanted = std::max(0, ScrollPositionX() + 2 * deltaX);
    SetScrollPositionX(std::min(room, wanted));
    return false;
}

bool FocusEditField::Event_MouseDown(int x, int y)
{
    return callMouseDown(x, y, true);
}

bool FocusEditField::callMouseDown(int x, int y, bool from_event)
{
    isDoubleClick = false;
    if (from_event)
        isContextualClick = fw::IsContextualClick();
    if (fw::EditField::Event_MouseDown(x, y))
        return true;
    if (isContextualClick) {
        SetFocus();
        Refresh();
        open_contextual_menu();
        return true;
    }
    if (from_event)
        return false;
    SetFocus();
    Refresh();
    const double now = now_seconds();
    if (x == LastX && y == LastY && LastClick > 0 && now - LastClick < double_click_seconds)
        isDoubleClick = true;
    LastClick = now;
    LastX = x;
    LastY = y;
    if (isDoubleClick) {
        SelectAll();
    } else {
        selAnchor = CharPosAtXY(x - 2, y - 2);
        SetSelStart(selAnchor);
    }
    return true;
}

void FocusEditField::callMouseDrag(int x, int y)
{
    if (isDoubleClick)
        return;
    const int at = CharPosAtXY(x - 2, y - 2);
    if (at < selAnchor) {
        SetSelStart(at);
        SetSelLength(selAnchor - at);
    } else {
        SetSelStart(selAnchor);
        SetSelLength(at - selAnchor);
    }
}

void FocusEditField::callMouseUp(int x, int y)
{
    const double now = now_seconds();
    if (x == LastX && y == LastY && now - LastClick < double_click_seconds)
        LastClick = now;
    else
        LastClick = 0;
}

void FocusEditField::open_contextual_menu()
{
    CarbonMenuBar& bar = carbon_menu_bar();
    bar.EnableMenuItems(false);
    // The rows in order; rows 2 and 7 are separators.
    const std::array<Item, 9> rows { bar.EditUndo, bar.EditRedo, nullptr, bar.EditCut, bar.EditCopy, bar.EditPaste,
        bar.EditClear, nullptr, bar.EditSelectAll };
    HCMenu menu;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row == 2 || row == 7) {
            menu.AddItem("-");
            continue;
        }
        menu.AddItem(rows[row] ? rows[row]->text() : std::string());
        menu.Items.back()->Enabled = rows[row] && rows[row]->enabled();
    }
    std::string& select_all = menu.Items.back()->Text;
    const fw::FontSpec system_font;
    while (fw::string_width(select_all, system_font) < contextual_menu_width)
        select_all += ' ';
    menu.SelectedItem = -1;
    const fw::Desktop& desktop = fw::desktop();
    int position = 0;
    const HCMenu* chosen = menu.Open(desktop.mouse_x() + 2, desktop.mouse_y(), Window(), position);
    if (!chosen || chosen->SelectedItem < 0 || chosen->SelectedItem >= static_cast<int>(rows.size()))
        return;
    const Item& item = rows[static_cast<std::size_t>(chosen->SelectedItem)];
    if (item && menu_delegate)
        menu_delegate->Action(item);
}

}
