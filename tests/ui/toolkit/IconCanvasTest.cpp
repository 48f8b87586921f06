#include "ui/toolkit/controls/IconCanvas.h"

#include "ControlWindow.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"

#include <gtest/gtest.h>

using movarn::test::ControlWindow;
using movarn::ui::IconCanvas;

namespace {

using DialogWindow = ControlWindow<IconCanvas>;

}

TEST(IconCanvas, DialogsShareOneIconMaskedOnce)
{
    const fw::ScopedProgramContext program;
    auto first = fw::make_window<DialogWindow>(20, 20, 64, 64);
    const fw::Picture icon = movarn::artwork::IconPic64();
    EXPECT_EQ(first->control->Backdrop(), icon);
    const fw::Picture mask = movarn::artwork::IconMask64();
    EXPECT_EQ(icon.Mask().Pixel(0, 0), mask.Pixel(0, 0)) << "the mask art is in the icon's mask";
    EXPECT_EQ(icon.Mask().Pixel(32, 32), mask.Pixel(32, 32));

    // A mark the mask step would draw over if it ran again.
    icon.Mask().Graphics().SetForeColor({ 90, 90, 90 });
    icon.Mask().Graphics().FillRect(30, 30, 4, 4);
    auto second = fw::make_window<DialogWindow>(20, 20, 64, 64);
    EXPECT_EQ(second->control->Backdrop(), icon);
    EXPECT_EQ(icon.Mask().Pixel(32, 32), (fw::Color { 90, 90, 90 }));
    second->Close();
    first->Close();
}

TEST(IconCanvas, TheOwnerCannotPaintOverTheIcon)
{
    const fw::ScopedProgramContext program;
    bool opened = false;
    auto window = fw::make_window<DialogWindow>(20, 20, 64, 64, [&opened](IconCanvas& canvas) {
        canvas.Open = [&opened] { opened = true; };
        canvas.Paint = [](fw::Graphics& g) {
            g.SetForeColor({ 255, 0, 0 });
            g.FillRect(0, 0, 64, 64);
        };
    });
    const fw::Picture shot = window->control->capture();
    const fw::Picture icon = movarn::artwork::IconPic64();
    EXPECT_FALSE(opened);
    EXPECT_EQ(shot.Pixel(32, 32), icon.Pixel(32, 32));
    window->Close();
}
