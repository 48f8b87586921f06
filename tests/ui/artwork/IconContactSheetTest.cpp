#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Assembled.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/ContactSheet.h"
#include "ui/artwork/PictureSizes.h"
#include "ui/artwork/SidebarRows.h"
#include "ui/artwork/StandInArt.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

using namespace movarn::artwork;
using movarn::test::SheetLook;

namespace {

movarn::test::FakeDesktop desktop_with_accent(fw::Color accent)
{
    movarn::test::FakeDesktop desktop;
    desktop.highlight = accent;
    return desktop;
}

const fw::Color blue_accent = fw::RGB(0x35, 0x84, 0xe4);
const fw::Color slate_accent = fw::RGB(0x7d, 0x80, 0x86);

bool is_mask(std::string_view name)
{
    return name.find("mask") != std::string_view::npos || name.find("Mask") != std::string_view::npos;
}

// This pictures: those of the icon size table, in its order.
std::vector<PictureName> icon_names()
{
    std::vector<PictureName> names;
    for (const movarn::test::SizeGroup& group : movarn::test::icon_sizes())
        names.insert(names.end(), group.names.begin(), group.names.end());
    return names;
}

// Pictures of one look (the graphite sheet shows the active ones with a
// slate accent), the pieces put together, and on the active sheet the masks.
std::string sheet(Catalogue& catalogue, SheetLook look, const std::string& title)
{
    movarn::test::ContactSheet sheet(title, 1400);
    sheet.add_section("Pictures");
    const SheetLook pictures_look = look == SheetLook::Graphite ? SheetLook::Active : look;
    for (PictureName name : icon_names()) {
        const std::string_view n = entry(name).name;
        if (!is_mask(n) && movarn::test::sheet_look(n) == pictures_look)
            sheet.add(std::string(n), movarn::test::as_shown(catalogue, name));
    }
    sheet.add_section("Put together as their users draw them");
    for (const auto& control : movarn::test::assembled_content(catalogue)) {
        const bool inactive = control.name.find("disabled") != std::string::npos || control.name.find("back window") != std::string::npos;
        if ((look == SheetLook::Inactive) == inactive)
            sheet.add(control.name, control.picture);
    }
    if (look == SheetLook::Active) {
        sheet.add_section("Masks");
        for (PictureName name : icon_names())
            if (is_mask(entry(name).name))
                sheet.add(std::string(entry(name).name), catalogue.picture(name));
    }
    return movarn::test::save_screenshot(sheet.picture(), title);
}

// The sidebar's colours: its background in a front and a back window, the
// selection with the focus and without it.
const fw::Color sidebar_active = fw::RGB(211, 219, 230);
const fw::Color sidebar_inactive = fw::RGB(245, 245, 245);
const fw::Color selection_unfocused = fw::RGB(160, 176, 196);

constexpr int cell_width = 24;
constexpr int row_height = 20;
constexpr int name_width = 190;
constexpr int zoom = 3;

struct Cell {
    const char* heading;
    fw::Color background;
    // What is drawn on it.
    enum class Form { Colour, Grey, White } form;
};

const Cell cells[] = {
    { "colour", sidebar_active, Cell::Form::Colour },
    { "", sidebar_inactive, Cell::Form::Colour },
    { "grey", sidebar_active, Cell::Form::Grey },
    { "", sidebar_inactive, Cell::Form::Grey },
    { "sel.", blue_accent, Cell::Form::Colour },
    { "white", blue_accent, Cell::Form::White },
    { "", selection_unfocused, Cell::Form::White },
};
constexpr int cell_count = static_cast<int>(std::size(cells));

// One row's forms side by side: the colour icon, the grey form (grey 112
// through its grey mask) and the selected white form (white through its
// white mask), each on the colours it is seen on.
fw::Picture row_strip(Catalogue& catalogue, const movarn::test::SidebarRowIcon& row)
{
    fw::Picture strip(cell_count * cell_width, row_height);
    fw::Graphics& g = strip.Graphics();
    for (int i = 0; i < cell_count; ++i) {
        const Cell& cell = cells[i];
        g.SetForeColor(cell.background);
        g.FillRect(i * cell_width, 0, cell_width, row_height);
        fw::Picture shown;
        switch (cell.form) {
        case Cell::Form::Colour:
            shown = catalogue.picture(row.icon);
            break;
        case Cell::Form::Grey:
            shown = movarn::test::filled(catalogue.picture(row.grey), fw::grey(112));
            break;
        case Cell::Form::White:
            shown = movarn::test::filled(catalogue.picture(row.white), fw::grey(255));
            break;
        }
        g.DrawPicture(shown, i * cell_width + 4, 2);
    }
    return strip;
}

// The disclosure triangles: grey 40 at rest, black while pressed, white on
// the selected row.
fw::Picture disclosure_strip(Catalogue& catalogue, PictureName triangle)
{
    fw::Picture strip(cell_count * cell_width, row_height);
    fw::Graphics& g = strip.Graphics();
    const fw::Picture mask = catalogue.picture(triangle);
    const struct {
        fw::Color background;
        fw::Color fill;
    } looks[] = { { sidebar_active, fw::grey(40) }, { sidebar_inactive, fw::grey(40) }, { sidebar_active, fw::grey(0) }, { sidebar_inactive, fw::grey(0) },
        { blue_accent, fw::grey(255) }, { blue_accent, fw::grey(255) }, { selection_unfocused, fw::grey(255) } };
    for (int i = 0; i < cell_count; ++i) {
        g.SetForeColor(looks[i].background);
        g.FillRect(i * cell_width, 0, cell_width, row_height);
        g.DrawPicture(movarn::test::filled(mask, looks[i].fill), i * cell_width + 5, 4);
    }
    return strip;
}

fw::Picture sidebar_sheet(Catalogue& catalogue)
{
    struct Row {
        std::string name;
        fw::Picture strip;
    };
    std::vector<Row> rows;
    for (const movarn::test::SidebarRowIcon& row : movarn::test::sidebar_row_icons())
        rows.push_back({ std::string(entry(row.icon).name), row_strip(catalogue, row) });
    for (PictureName triangle : { PictureName::Disclosure1mask, PictureName::Disclosure2mask, PictureName::Disclosure3mask })
        rows.push_back({ std::string(entry(triangle).name) + " (rest, held, selected)", disclosure_strip(catalogue, triangle) });

    const int strip_width = cell_count * cell_width;
    const int top = 50;
    const int width = name_width + strip_width + 24 + strip_width * zoom + 12;
    const int height = top + static_cast<int>(rows.size()) * row_height * zoom + 12;
    fw::Picture sheet(width, height);
    fw::Graphics& g = sheet.Graphics();
    g.SetForeColor(fw::grey(250));
    g.FillRect(0, 0, width, height);
    g.SetTextFont("DejaVu Sans");
    g.SetForeColor(fw::grey(20));
    g.SetTextSize(15);
    g.SetBold(true);
    g.DrawString("sidebar-glyphs", 12, 22);
    g.SetTextSize(9);
    g.SetBold(false);
    for (int i = 0; i < cell_count; ++i)
        g.DrawString(cells[i].heading, name_width + strip_width + 24 + i * cell_width * zoom, top - 8);
    int y = top;
    for (const Row& row : rows) {
        g.SetForeColor(fw::grey(40));
        g.DrawString(row.name, 12, y + 14);
        g.DrawPicture(row.strip, name_width, y);
        g.DrawPicture(row.strip, name_width + strip_width + 24, y, strip_width * zoom, row_height * zoom, 0, 0, strip_width, row_height);
        y += row_height * zoom;
    }
    return sheet;
}

}

TEST(IconContactSheet, ThePicturesOnASheetPerLook)
{
    for (auto [look, title, accent] : { std::tuple { SheetLook::Active, "artwork-icons-active", blue_accent },
             std::tuple { SheetLook::Inactive, "artwork-icons-inactive", blue_accent },
             std::tuple { SheetLook::Graphite, "artwork-icons-graphite", slate_accent } }) {
        const movarn::test::FakeDesktop desktop = desktop_with_accent(accent);
        fw::ScopedOverride installed(fw::desktop_in_use, desktop);
        Catalogue catalogue(stand_in_resources());
        std::cout << sheet(catalogue, look, title) << "\n";
    }
}

TEST(IconContactSheet, EverySidebarRowIconInColourGreyAndWhite)
{
    const movarn::test::FakeDesktop desktop = desktop_with_accent(blue_accent);
    fw::ScopedOverride installed(fw::desktop_in_use, desktop);
    Catalogue catalogue(stand_in_resources());
    std::cout << movarn::test::save_screenshot(sidebar_sheet(catalogue), "sidebar-glyphs") << "\n";
}
