#include "framework/gui/EditField.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/WindowPeer.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::GuiDriver;
using movarn::test::NamedKey;

namespace {

// A dialog with an OK button (default), a Cancel button and a text field;
// it notes which button acted and whether it closed.
class Dialog final : public fw::Window {
public:
    Dialog()
    {
        SetFrame(MovableModalFrame);
        SetBounds(300, 200, 300, 120);
        Field = add<fw::EditField>("Field");
        Field->SetBounds(20, 20, 260, 22);
        OKButton = add<fw::PushButton>("OKButton");
        OKButton->SetBounds(200, 80, 85, 20);
        OKButton->SetDefault(true);
        OKButton->Action = [this] { pressed.push_back("OK"); };
        CancelButton = add<fw::PushButton>("CancelButton");
        CancelButton->SetBounds(100, 80, 85, 20);
        CancelButton->SetCancel(true);
        CancelButton->Action = [this] { pressed.push_back("Cancel"); };
        CloseEvent = [this] { closed = true; };
    }

    fw::EditField* Field { nullptr };
    fw::PushButton* OKButton { nullptr };
    fw::PushButton* CancelButton { nullptr };
    std::vector<std::string> pressed;
    bool closed { false };
};

void ask_to_close(fw::Window& window)
{
    fw::backend::WindowAccess::peer(window).widget->close();
    GuiDriver::run_pending();
}

}

TEST(WindowClose, TheDesktopsCloseRequestKeepsTheWindowWhenCancelCloseAnswersTrue)
{
    for (const bool keep : { true, false }) {
        auto window = fw::make_window<Dialog>();
        int asked = 0;
        window->CancelClose = [&] {
            ++asked;
            return keep;
        };
        ask_to_close(*window);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(window->closed, !keep);
        EXPECT_EQ(window->is_closed(), !keep);
        EXPECT_EQ(fw::backend::WindowAccess::peer(*window).widget->isVisible(), keep);
        window->Close();
    }
}

TEST(WindowClose, EscapePressesTheCancelButtonAndReturnTheDefaultOne)
{
    struct Case {
        NamedKey key;
        bool field_focused;
        const char* pressed;
    };
    const std::vector<Case> cases {
        { NamedKey::Escape, false, "Cancel" },
        { NamedKey::Escape, true, "Cancel" },
        { NamedKey::Return, false, "OK" },
        { NamedKey::Enter, true, "OK" },
    };
    GuiDriver driver;
    for (const auto& c : cases) {
        auto window = fw::make_window<Dialog>();
        window->Show();
        if (c.field_focused)
            window->Field->SetFocus();
        driver.press_key(*window, c.key);
        EXPECT_EQ(window->pressed, (std::vector<std::string> { c.pressed }));
        window->Close();
    }
}

TEST(WindowClose, HiddenOrDisabledButtonsAnswerNoKey)
{
    GuiDriver driver;
    auto window = fw::make_window<Dialog>();
    window->Show();
    window->CancelButton->SetVisible(false);
    window->OKButton->SetEnabled(false);
    bool window_heard_escape = false;
    window->KeyDown = [&](const std::string&) {
        window_heard_escape = true;
        return true;
    };
    driver.press_key(*window, NamedKey::Escape);
    driver.press_key(*window, NamedKey::Return);
    EXPECT_TRUE(window->pressed.empty());
    EXPECT_TRUE(window_heard_escape) << "the keys go on to the window";
    window->Close();
}

TEST(WindowClose, PushActsLikeAClickButNotOnADisabledButton)
{
    auto window = fw::make_window<Dialog>();
    window->OKButton->SetVisible(false);
    window->OKButton->Push();
    window->CancelButton->SetEnabled(false);
    window->CancelButton->Push();
    EXPECT_EQ(window->pressed, (std::vector<std::string> { "OK" }));
    window->Close();
}
