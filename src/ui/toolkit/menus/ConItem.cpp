#include "ui/toolkit/menus/ConItem.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Menu.h"
#include "framework/text/Text.h"
#include "ui/toolkit/menus/HCMenu.h"

#include <algorithm>
#include <cctype>

namespace movarn::ui {

namespace {

// The drawn form of the mark: the original's check mark character is a
// control character here.
std::string drawn_mark(const std::string& mark)
{
    return mark == ConItem::check_mark ? std::string("\u2713") : mark;
}

bool style_has(const std::string& style, std::string_view word)
{
    std::string lowered(style);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered.find(word) != std::string::npos;
}

bool own_font(const std::string& font)
{
    return !font.empty() && !fw::text::equals_ci(font, "system");
}

}

ConItem::ConItem()
    : FontColor(fw::desktop().text_color())
{
}

ConItem::ConItem(std::string text)
    : ConItem()
{
    Text = std::move(text);
}

void ConItem::Setup(fw::Menu& menu, int position, int& counter, std::vector<HCMenu*>& menus, bool help, int /*owner_menu_id*/)
{
    int running = counter;
    SetupCarbon(menu, position, running, menus, help);
    counter = running;
}

void ConItem::SetupCarbon(fw::Menu& menu, int position, int& counter, std::vector<HCMenu*>& menus, bool /*help*/)
{
    if (!Visible)
        return;
    const std::string shown = Text.empty() ? std::string(" ") : Text;
    if (InhibitNewItem) {
        InhibitNewItem = false;
        menu.SetText(position, shown);
    } else {
        menu.Append(shown);
    }
    menu.SetIndent(position, IndentLevel);
    // A set-up only ever adds a mark or dims an item, never takes either
    // away, as the original's menus did.
    if (Checked)
        menu.SetChecked(position, true);
    const bool has_icon = IconType == 1 && !Icon.is_nil();
    if (has_icon)
        menu.SetIcon(position, Icon);
    const bool bold = style_has(Style, "bold");
    const bool italic = style_has(Style, "italic");
    const bool underline = style_has(Style, "underline");
    if (bold || italic || underline || own_font(Font))
        menu.SetFont(position, { .name = own_font(Font) ? Font : "System", .bold = bold, .italic = italic, .underline = underline });
    if (!Enabled)
        menu.SetEnabled(position, false);
    menu.SetIconEnabled(position, IconEnabled || !has_icon);
    if (Hierarchical && HierMenu) {
        HierMenu->BuildHierOrder(counter);
        menus.insert(menus.end(), HierMenu->HArray.begin(), HierMenu->HArray.end());
        HierMenu->HArray.clear();
        // Replaces a submenu an earlier set-up attached.
        menu.SetSubmenu(position, HierMenu->built_menu());
    }
}

void ConItem::DrawInto(fw::Graphics& g, int x, int y, int text_size, bool mark_column, bool enabled) const
{
    g.set_font({ .name = "System", .size = static_cast<double>(text_size) });
    g.SetForeColor(fw::desktop().text_color());
    const std::string mark = drawn_mark(Mark);
    const int mark_width = static_cast<int>(g.StringWidth(mark) + 5);
    const fw::Color text_color = enabled ? FontColor
                                         : fw::RGB(FontColor.red + 120, FontColor.green + 120, FontColor.blue + 120);
    const int baseline = static_cast<int>(y + g.Height() / 1.4);
    // Icon numbers name colour icon resources, which this system does not
    // have: an item with one draws as an item without.
    int text_x = x;
    if (mark_column) {
        if (Checked)
            g.DrawString(mark, x, baseline);
        text_x += mark_width;
    }
    g.set_font({ .name = own_font(Font) ? Font : "System",
        .size = static_cast<double>(text_size),
        .bold = style_has(Style, "bold"),
        .italic = style_has(Style, "italic"),
        .underline = style_has(Style, "underline") });
    g.SetForeColor(text_color);
    g.DrawString(Text, text_x, baseline);
}

}
