#include "ui/toolkit/fields/InfoTexts.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/text/Text.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/fields/FieldsMainWindow.h"
#include "ui/toolkit/fields/StatusLineWindows.h"
#include "ui/toolkit/windows/WindowManager.h"

#include <initializer_list>
#include <string_view>

namespace movarn::ui {

namespace {

constexpr fw::Color warning_red { 150, 0, 0 };
constexpr fw::Color status_grey { 54, 54, 54 };

bool begins_with(const std::string& text, std::string_view prefix)
{
    return fw::text::equals_ci(fw::text::left_characters(text, fw::text::character_count(prefix)), prefix);
}

fw::Color red_when_begins(const std::string& text, std::initializer_list<std::string_view> prefixes)
{
    for (const std::string_view prefix : prefixes) {
        if (begins_with(text, prefix))
            return warning_red;
    }
    return status_grey;
}

}

void InfoText3Class::Event_Paint(fw::Graphics& g)
{
    eventPaint(g, 0, 0);
}

fw::Color InfoText3Class::text_colour(const std::string& text)
{
    StatusLineWindows& windows = status_line_windows();
    const WindowManager::State& open = WindowManager::state();
    if (open.ImportWindow_open)
        return windows.ImportText_TextColor();
    if (open.AddWebMovieWindow_open)
        return windows.AddWebMovie_StatusText_TextColor();
    if (open.RequirePasswordWindow_open)
        return red_when_begins(text, { "Please" });
    if (open.PasswordWindow_open)
        return windows.Password_StatusText_TextColor();
    if (open.RenameWindow_open)
        return red_when_begins(text, { "The", "Please" });
    return status_grey;
}

void InfoText3Class::eventPaint(fw::Graphics& g, int dx, int dy)
{
    FieldsMainWindow& main = fields_main_window();
    const std::string text = main.InfoText3Text();
    if (text.empty())
        return;
    const bool active = main.WindowActivated();
    g.SetTextFont("System");
    g.SetTextSize(11);
    const int width = fw::saturating_cast<int>(g.StringWidth(text));
    const int x = fw::saturating_cast<int>(dx + Width() / 2.0 - width / 2.0);
    const fw::Color shadow { 227, 227, 227 };
    g.SetForeColor(active ? shadow : Colors::disabled(shadow));
    g.DrawString(text, x, dy + 16);
    const fw::Color colour = text_colour(text);
    g.SetForeColor(active ? colour : Colors::disabled(colour));
    g.DrawString(text, x, dy + 15);
}

void GrayBar::set_visibility(bool visible)
{
    SetVisible(visible);
    SetVisibility(visible);
}

void GrayBar::resize()
{
    Resized();
}

void GrayBar::Event_Open()
{
    width_alloc = 100;
    height_alloc = 0;
    UpdateCanvas::Event_Open();
}

void GrayBar::Event_PaintContent(fw::Graphics& g)
{
    const int width = Width();
    const int height = Height();
    g.SetUseOldRenderer(true);
    if (const fw::Picture bar = artwork::DarkBar())
        g.DrawPicture(bar, 0, 0, width, height, 0, 0, bar.Width(), bar.Height());
    g.SetForeColor(fields_main_window().BackRect_TopLeftColor());
    g.DrawLine(0, height - 1, width, height - 1);
}

}
