#include "ui/toolkit/canvases/Canvas_updater.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/PagePanel.h"
#include "framework/gui/Rectangle.h"
#include "framework/gui/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using movarn::ui::Canvas_updater;

namespace {

constexpr fw::Color drawn_colour { 30, 120, 200 };

// A window with one Canvas_updater, 200 by 20, that counts its updates and
// fills the picture with a colour.
class OverlayWindow final : public fw::Window {
public:
    OverlayWindow()
    {
        SetBounds(100, 100, 600, 200);
        Pages = add<fw::PagePanel>("Pages");
        Pages->SetBounds(0, 0, 600, 200);
        Pages->SetPanelCount(2);
        Group = add_in<fw::Rectangle>(*Pages, "Group");
        Group->SetBounds(0, 100, 600, 100);
        Group->SetPanelIndex(1);
        Overlay = add<Canvas_updater>("Overlay");
        Overlay->SetBounds(10, 10, 200, 20);
        Overlay->Update = [this](fw::Picture& picture) {
            ++updates;
            picture.Graphics().SetForeColor(drawn_colour);
            picture.Graphics().FillRect(0, 0, picture.Width(), picture.Height());
        };
    }

    fw::PagePanel* Pages { nullptr };
    fw::Rectangle* Group { nullptr };
    Canvas_updater* Overlay { nullptr };
    int updates { 0 };
};

}

TEST(CanvasUpdater, ThePictureIs100WiderThanTheCanvasAndAsHigh)
{
    struct Step {
        int width;
        int height;
        int picture_width;
        int picture_height;
        bool new_picture;
    };
    const std::vector<Step> steps {
        { 200, 20, 300, 20, true },
        { 300, 20, 300, 20, false },
        { 301, 20, 401, 20, true },
        { 200, 20, 300, 20, true },
        { 199, 20, 299, 20, true },
        // A taller canvas needs a taller picture; a lower one keeps it.
        { 199, 30, 299, 30, true },
        { 199, 10, 299, 30, false },
    };
    auto window = fw::make_window<OverlayWindow>();
    fw::Picture previous;
    for (const auto& step : steps) {
        const std::string what = std::to_string(step.width) + " by " + std::to_string(step.height);
        window->Overlay->SetWidth(step.width);
        window->Overlay->SetHeight(step.height);
        window->Overlay->update();
        const fw::Picture& picture = window->Overlay->back_pic;
        EXPECT_EQ(picture.Width(), step.picture_width) << what;
        EXPECT_EQ(picture.Height(), step.picture_height) << what;
        EXPECT_EQ(!(picture == previous), step.new_picture) << what;
        EXPECT_EQ(window->Overlay->Backdrop(), picture) << what;
        previous = picture;
    }
    EXPECT_EQ(window->updates, static_cast<int>(steps.size()));
    window->Close();
}

TEST(CanvasUpdater, ATallerCanvasIsDrawnToItsBottom)
{
    auto window = fw::make_window<OverlayWindow>();
    window->Overlay->update();
    window->Overlay->SetHeight(40);
    window->Overlay->update();
    const fw::Picture shot = window->Overlay->capture();
    EXPECT_EQ(shot.Pixel(50, 39), drawn_colour);
    window->Close();
}

TEST(CanvasUpdater, OnlyACanvasThatShowsIsUpdated)
{
    struct Case {
        const char* what;
        std::function<void(OverlayWindow&)> place;
        bool updated;
    };
    const std::vector<Case> cases {
        { "shown", [](OverlayWindow&) { }, true },
        { "hidden", [](OverlayWindow& w) { w.Overlay->SetVisible(false); }, false },
        { "page index without a page panel", [](OverlayWindow& w) { w.Overlay->SetPanelIndex(1); }, true },
        { "on the page that shows", [](OverlayWindow& w) {
             auto& overlay = *w.add_in<Canvas_updater>(*w.Pages, "OnPage");
             overlay.SetPanelIndex(0);
             w.Overlay = &overlay;
         },
            true },
        { "on another page", [](OverlayWindow& w) {
             auto& overlay = *w.add_in<Canvas_updater>(*w.Pages, "OnPage");
             overlay.SetPanelIndex(1);
             w.Overlay = &overlay;
         },
            false },
        { "in a group on the page that shows", [](OverlayWindow& w) {
             w.Pages->SetValue(1);
             auto& overlay = *w.add_in<Canvas_updater>(*w.Group, "InGroup");
             overlay.SetPanelIndex(1);
             w.Overlay = &overlay;
         },
            true },
        { "in a group on the page that shows, without a page of its own", [](OverlayWindow& w) {
             w.Pages->SetValue(1);
             w.Overlay = w.add_in<Canvas_updater>(*w.Group, "InGroup");
         },
            true },
        { "in a group, page index of another page", [](OverlayWindow& w) {
             w.Pages->SetValue(1);
             auto& overlay = *w.add_in<Canvas_updater>(*w.Group, "InGroup");
             overlay.SetPanelIndex(0);
             w.Overlay = &overlay;
         },
            false },
    };
    for (const auto& c : cases) {
        auto window = fw::make_window<OverlayWindow>();
        c.place(*window);
        Canvas_updater& overlay = *window->Overlay;
        int updates = 0;
        overlay.Update = [&](fw::Picture&) { ++updates; };
        const fw::Picture before = overlay.Backdrop();
        overlay.update();
        EXPECT_EQ(updates, c.updated ? 1 : 0) << c.what;
        EXPECT_EQ(!(overlay.Backdrop() == before), c.updated) << c.what;
        window->Close();
    }
}

TEST(CanvasUpdater, WhateverTheHandlerLeavesBecomesTheBackdrop)
{
    auto window = fw::make_window<OverlayWindow>();
    Canvas_updater& overlay = *window->Overlay;
    overlay.Update.clear();
    overlay.update();
    EXPECT_TRUE(overlay.Backdrop()) << "the blank picture, without a handler";
    EXPECT_EQ(overlay.Backdrop(), overlay.back_pic);

    const fw::Picture replacement = fw::NewPicture(50, 50);
    overlay.Update = [&](fw::Picture& picture) { picture = replacement; };
    overlay.update();
    EXPECT_EQ(overlay.Backdrop(), replacement);
    window->Close();
}

TEST(CanvasUpdater, OwnersGetNoPaint)
{
    auto window = fw::make_window<OverlayWindow>();
    int paints = 0;
    window->Overlay->Paint = [&](fw::Graphics&) { ++paints; };
    window->Overlay->update();
    const fw::Picture shot = window->capture();
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(shot.Pixel(20, 20), drawn_colour) << "the backdrop is the content";
    window->Close();
}
