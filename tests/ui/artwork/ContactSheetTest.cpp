#include "framework/gui/Desktop.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Assembled.h"
#include "ui/artwork/Catalogue.h"
#include "ui/artwork/ContactSheet.h"
#include "ui/artwork/StandInArt.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace movarn::artwork;
using movarn::test::SheetLook;

namespace {

// The desktop with the accent of its default theme.
movarn::test::FakeDesktop accent_desktop()
{
    movarn::test::FakeDesktop desktop;
    desktop.highlight = fw::RGB(0x35, 0x84, 0xe4);
    return desktop;
}

bool is_mask(std::string_view name)
{
    return name.find("mask") != std::string_view::npos || name.find("Mask") != std::string_view::npos
        || name == "BlackStar" || name == "BlackDot" || name == "sm_popup_arrows" || name == "sm_popup_arrows_disabled"
        || name == "SmallWhiteCocoaButton_plus" || name == "SmallWhiteCocoaButton_minus";
}

std::string sheet(Catalogue& catalogue, SheetLook look, const std::string& title)
{
    movarn::test::ContactSheet sheet(title, 1400);
    sheet.add_section("Pictures");
    for (const PictureEntry& entry : picture_entries()) {
        const auto name = static_cast<PictureName>(&entry - picture_entries().data());
        if (!is_mask(entry.name) && movarn::test::sheet_look(entry.name) == look)
            sheet.add(std::string(entry.name), movarn::test::as_shown(catalogue, name));
    }
    if (look == SheetLook::Active) {
        sheet.add_section("Put together as their controls draw them");
        for (const auto& control : movarn::test::assembled_controls(catalogue))
            sheet.add(control.name, control.picture);
        sheet.add_section("Masks");
        for (const PictureEntry& entry : picture_entries())
            if (is_mask(entry.name))
                sheet.add(std::string(entry.name), catalogue.picture(static_cast<PictureName>(&entry - picture_entries().data())));
    }
    return movarn::test::save_screenshot(sheet.picture(), title);
}

}

TEST(ContactSheet, EveryPictureOnTheSheetOfItsLook)
{
    const movarn::test::FakeDesktop desktop = accent_desktop();
    fw::ScopedDesktop installed(desktop);
    Catalogue catalogue(stand_in_resources());
    for (auto [look, title] : { std::pair { SheetLook::Active, "artwork-active" }, std::pair { SheetLook::Inactive, "artwork-inactive" },
             std::pair { SheetLook::Graphite, "artwork-graphite" } })
        std::cout << sheet(catalogue, look, title) << "\n";
}

TEST(ContactSheet, EveryCursor)
{
    Catalogue catalogue(stand_in_resources());
    movarn::test::ContactSheet sheet("artwork-cursors", 700);
    for (const CursorEntry& entry : cursor_entries())
        sheet.add(std::string(entry.name), movarn::test::cursor_picture(catalogue.cursor(static_cast<CursorName>(&entry - cursor_entries().data()))));
    std::cout << movarn::test::save_screenshot(sheet.picture(), "artwork-cursors") << "\n";
}
