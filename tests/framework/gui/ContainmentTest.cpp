#include "framework/base/Exceptions.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Rectangle.h"
#include "framework/gui/RoundRectangle.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/WindowPeer.h"

#include <QRect>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QRect bounds_of(const fw::Control& control)
{
    return { control.Left(), control.Top(), control.Width(), control.Height() };
}

void lock(fw::Control& control, const char* locks)
{
    control.SetLockLeft(locks[0] == 'L');
    control.SetLockTop(locks[1] == 'T');
    control.SetLockRight(locks[2] == 'R');
    control.SetLockBottom(locks[3] == 'B');
}

// A panel at 100, 50, 200 by 100 holding a member at 120, 60, 50 by 20,
// which holds a label at 125, 62, 40 by 10 locked left, top and right.
class PanelWindow final : public fw::Window {
public:
    explicit PanelWindow(const char* member_locks)
    {
        SetBounds(100, 100, 400, 300);
        Panel = add<fw::RoundRectangle>("Panel");
        Panel->SetBounds(100, 50, 200, 100);
        Member = add_in<fw::Canvas>(*Panel, "Member");
        Member->SetBounds(120, 60, 50, 20);
        lock(*Member, member_locks);
        Label = add_in<fw::Canvas>(*Member, "Label");
        Label->SetBounds(125, 62, 40, 10);
        lock(*Label, "LTR-");
    }
    fw::RoundRectangle* Panel { nullptr };
    fw::Canvas* Member { nullptr };
    fw::Canvas* Label { nullptr };
};

}

TEST(Containment, ContentsMoveWithTheirContainerAndKeepTheirLocksToItsEdges)
{
    struct Case {
        const char* locks;   // the member's, of left, top, right, bottom
        QRect after;         // once the panel moved by 10, 5 and grew by 30 by 40
    };
    const std::vector<Case> cases {
        { "----", { 130, 65, 50, 20 } },
        { "LT--", { 130, 65, 50, 20 } },
        { "L-R-", { 130, 65, 80, 20 } },
        { "--R-", { 160, 65, 50, 20 } },
        { "-T-B", { 130, 65, 50, 60 } },
        { "---B", { 130, 105, 50, 20 } },
    };
    for (const auto& c : cases) {
        auto window = fw::make_window<PanelWindow>(c.locks);
        window->Panel->SetBounds(110, 55, 230, 140);
        EXPECT_EQ(bounds_of(*window->Member), c.after) << c.locks;
        EXPECT_EQ(fw::backend::ControlAccess::peer(*window->Member).widget().geometry(), c.after) << c.locks;
        window->Close();
    }
}

TEST(Containment, ALabelInsideAContainedControlNarrowsWithIt)
{
    auto window = fw::make_window<PanelWindow>("----");
    window->Member->SetWidth(23);
    EXPECT_EQ(bounds_of(*window->Label), QRect(125, 62, 13, 10)) << "40 less the 27 its holder lost";
    window->Panel->SetLeft(0);
    EXPECT_EQ(window->Member->Left(), 20);
    EXPECT_EQ(window->Label->Left(), 25) << "moves with the panel two levels up";
    window->Close();
}

TEST(Containment, TopLevelControlsFollowTheWindowAndTheirContentsFollowThem)
{
    auto window = fw::make_window<PanelWindow>("L-R-");
    lock(*window->Panel, "LTRB");
    window->SetBounds(100, 100, 450, 320);
    EXPECT_EQ(bounds_of(*window->Panel), QRect(100, 50, 250, 120));
    EXPECT_EQ(bounds_of(*window->Member), QRect(120, 60, 100, 20)) << "widens with the panel, not twice with the window";
    fw::backend::WindowAccess::peer(*window).widget->resize(460, 330 + fw::backend::WindowAccess::peer(*window).content_top());
    EXPECT_EQ(bounds_of(*window->Panel), QRect(100, 50, 260, 130)) << "a resize by the desktop";
    EXPECT_EQ(window->Member->Width(), 110);
    window->Close();
}

TEST(Containment, HidingAContainerLeavesItsContentsOwnVisible)
{
    auto window = fw::make_window<PanelWindow>("----");
    const auto shown = [](fw::Control& control) {
        return fw::backend::ControlAccess::peer(control).widget().isVisible();
    };
    EXPECT_TRUE(shown(*window->Label));
    window->Panel->SetVisible(false);
    EXPECT_FALSE(shown(*window->Member));
    EXPECT_FALSE(shown(*window->Label));
    EXPECT_TRUE(window->Member->Visible());
    EXPECT_TRUE(window->Label->Visible());
    window->Panel->SetVisible(true);
    EXPECT_TRUE(shown(*window->Label));
    window->Close();
}

TEST(Window, ControlAsAnswersTheNamedControlOfItsClassAndRefusesOthers)
{
    struct Named final : fw::Window {
        Named()
        {
            add<fw::Canvas>("Board");
            for (int i = 0; i < 2; ++i)
                add<fw::Rectangle>({ "Tile", i });
        }
    };
    auto window = fw::make_window<Named>();
    EXPECT_EQ(&window->control_as<fw::Canvas>("board"), window->ControlNamed("Board"));
    EXPECT_EQ(window->control_as<fw::Rectangle>("Tile", 1).Index(), 1);
    EXPECT_EQ(&window->control_as<fw::Control>("Tile", 0), window->ControlNamed("Tile", 0)) << "a base class fits";
    try {
        (void)window->control_as<fw::Canvas>("Tile", 0);
        ADD_FAILURE() << "a rectangle is no canvas";
    } catch (const fw::NilObjectException&) {
        ADD_FAILURE() << "a control of another class is not a missing one";
    } catch (const fw::RuntimeException& error) {
        EXPECT_NE(std::string(error.what()).find("Tile(0)"), std::string::npos) << error.what();
    }
    EXPECT_THROW((void)window->control_as<fw::Rectangle>("Tile", 2), fw::NilObjectException);
    EXPECT_THROW((void)window->control_as<fw::Canvas>("Missing"), fw::NilObjectException);
    window->Close();
}

TEST(RoundRectangle, DrawsItsBorderAndFillWithRoundedCorners)
{
    struct Holder final : fw::Window {
        Holder()
        {
            SetBounds(100, 100, 100, 80);
            SetHasBackColor(true);
            SetBackColor(fw::RGB(0, 0, 255));
            Panel = add<fw::RoundRectangle>("Panel");
            Panel->SetBounds(10, 10, 80, 60);
            Panel->SetFillColor(fw::RGB(0, 0, 0));
            Panel->SetBorderColor(fw::RGB(255, 255, 255));
            Panel->SetBorderWidth(3);
            Panel->SetOvalWidth(20);
            Panel->SetOvalHeight(20);
        }
        fw::RoundRectangle* Panel { nullptr };
    };
    auto window = fw::make_window<Holder>();
    const fw::Picture picture = window->capture();
    EXPECT_EQ(picture.Pixel(50, 40), fw::RGB(0, 0, 0)) << "the fill";
    EXPECT_EQ(picture.Pixel(50, 11), fw::RGB(255, 255, 255)) << "the border along the top";
    EXPECT_EQ(picture.Pixel(88, 40), fw::RGB(255, 255, 255)) << "the border along the right";
    EXPECT_EQ(picture.Pixel(10, 10), fw::RGB(0, 0, 255)) << "the window shows outside the rounded corner";
    EXPECT_EQ(picture.Pixel(5, 5), fw::RGB(0, 0, 255));
    window->Close();
}

TEST(Control, DrawIntoDrawsTheControlAloneWhereverItStands)
{
    class Holder final : public fw::Window {
    public:
        Holder()
        {
            SetBounds(100, 100, 100, 80);
            Box = add<fw::Rectangle>("Box");
            Box->SetBounds(10, 10, 20, 10);
            Box->SetFillColor(fw::RGB(200, 0, 0));
        }
        fw::Rectangle* Box { nullptr };
    };
    auto window = fw::make_window<Holder>();
    window->Box->SetTop(-10000);
    fw::Picture picture(40, 30);
    window->Box->DrawInto(picture.Graphics(), 5, 8);
    EXPECT_EQ(picture.Pixel(15, 12), fw::RGB(200, 0, 0)) << "inside the box";
    EXPECT_EQ(picture.Pixel(4, 12), fw::RGB(255, 255, 255)) << "left of it";
    EXPECT_EQ(picture.Pixel(15, 19), fw::RGB(255, 255, 255)) << "below it";
    window->Close();
}
