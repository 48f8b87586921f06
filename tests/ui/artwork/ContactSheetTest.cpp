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
    fw::ScopedOverride installed(fw::desktop_in_use, desktop);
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

TEST(ContactSheet, TheGlowFadesFromItsCentre)
{
    Catalogue catalogue(stand_in_resources());
    for (PictureName name : { PictureName::button_tap_image, PictureName::button_tap_small_image }) {
        SCOPED_TRACE(std::string(entry(name).name));
        const fw::Picture glow = catalogue.picture(name);
        const int middle = glow.Width() / 2;
        EXPECT_NEAR(glow.Opacity(middle, middle), 102, 6) << "40 % at the centre";
        EXPECT_LT(glow.Opacity(middle / 2, middle), glow.Opacity(middle, middle)) << "fainter towards the edge";
        EXPECT_EQ(glow.Opacity(0, 0), 0);
        EXPECT_LE(glow.Opacity(0, middle), 5) << "almost nothing at the edge";
        EXPECT_EQ(glow.Pixel(middle, middle), (fw::Color { 255, 255, 255 }));
    }
}

TEST(ContactSheet, SlicedControlsRepeatTheirStretchedColumn)
{
    // The popups on the sheet are drawn as their controls draw them: every
    // column between the ends is the picture's column 20, the ends are the
    // picture's own.
    Catalogue catalogue(stand_in_resources());
    const fw::Picture face = catalogue.picture(PictureName::gray_popup_menu);
    const fw::Picture wide = movarn::test::three_slice(face, catalogue.picture(PictureName::gray_popup_menu_mask), 20, 20, 20, 130);
    for (int y = 0; y < face.Height(); ++y) {
        for (int x : { 20, 64, 109 })
            EXPECT_EQ(wide.Pixel(x, y), face.Pixel(20, y)) << x << "," << y;
        EXPECT_EQ(wide.Pixel(5, y), face.Pixel(5, y));
        EXPECT_EQ(wide.Pixel(130 - 9, y), face.Pixel(41 - 9, y)) << "the arrows of the right end";
        EXPECT_EQ(wide.Opacity(64, y), 255 - catalogue.picture(PictureName::gray_popup_menu_mask).Pixel(20, y).red);
    }
    EXPECT_EQ(wide.Opacity(0, 0), 0) << "the rounded corner shows what lies beneath";
    EXPECT_EQ(wide.Opacity(64, 8), 255);
}
