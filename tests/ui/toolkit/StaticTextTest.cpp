#include "framework/base/ProgramContext.h"
#include "support/InstallUnowned.h"
#include "ui/toolkit/text/StaticText_truncator.h"
#include "ui/toolkit/text/StaticText_updater.h"

#include "framework/gui/Window.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::ui::StaticText_truncator;
using movarn::ui::StaticText_updater;

namespace {

class LabelWindow final : public fw::Window {
public:
    LabelWindow()
    {
        SetBounds(100, 100, 300, 100);
        Title = add<StaticText_truncator>("Title");
        Title->SetBounds(10, 10, 64, 20);
        Sharing = add<StaticText_updater>("Sharing");
        Sharing->SetBounds(10, 40, 200, 20);
    }

    StaticText_truncator* Title { nullptr };
    StaticText_updater* Sharing { nullptr };
};

}

TEST(StaticText, TheTruncatorFitsTheTextToItsWidthWhenTheTextIsSet)
{
    // Characters are half the text size wide, one more in bold: at the
    // default size of 12, ten plain characters fit the 64-pixel label.
    struct Case {
        const char* what;
        const char* text;
        bool center;
        bool bold;
        double size;
        const char* shown;
    };
    const std::vector<Case> cases {
        { "fits", "abcdefghij", false, false, 0, "abcdefghij" },
        { "end cut", "abcdefghijk", false, false, 0, "abcdefg..." },
        { "end cut, bold measured bold", "abcdefghijk", false, true, 0, "abcdef..." },
        { "end cut at its own size", "abcdefghijklmn", false, false, 10, "abcdefghi..." },
        { "fits, middle", "abcdefghij", true, false, 0, "abcdefghij" },
        { "middle cut", "abcdefghijklmnop", true, false, 0, "abc...nop" },
        { "middle cut, bold measured plain", "abcdefghijklmnop", true, true, 0, "abc...nop" },
    };
    const fw::ScopedProgramContext context;
    movarn::test::FixedWidthMeasure measure;
    movarn::test::install_unowned<movarn::core::TextWidthMeasure>(measure);
    for (const auto& c : cases) {
        auto window = fw::make_window<LabelWindow>();
        StaticText_truncator& label = *window->Title;
        label.truncate_center = c.center;
        label.SetBold(c.bold);
        label.SetTextSize(c.size);
        label.set_text(c.text);
        EXPECT_EQ(label.text(), c.shown) << c.what;
        EXPECT_EQ(label.Text(), c.shown) << c.what << ": the label shows it";
        window->Close();
    }
}

TEST(StaticText, TheTruncatorFitsOnlyWhenTheTextIsSet)
{
    const fw::ScopedProgramContext context;
    movarn::test::FixedWidthMeasure measure;
    movarn::test::install_unowned<movarn::core::TextWidthMeasure>(measure);
    auto window = fw::make_window<LabelWindow>();
    StaticText_truncator& label = *window->Title;
    label.set_text("abcdefghijk");
    label.SetWidth(200);
    EXPECT_EQ(label.text(), "abcdefg...");
    label.set_text("abcdefghijk");
    EXPECT_EQ(label.text(), "abcdefghijk");
    window->Close();
}

TEST(StaticText, TheUpdaterLetsItsOwnerSetTheText)
{
    auto window = fw::make_window<LabelWindow>();
    StaticText_updater& label = *window->Sharing;
    label.SetText("before");
    label.update();
    EXPECT_EQ(label.Text(), "before") << "no handler";

    int connected = 0;
    label.Update = [&] { label.SetText(connected == 0 ? "(no users connected)" : std::to_string(connected) + " connected"); };
    label.update();
    EXPECT_EQ(label.Text(), "(no users connected)");
    connected = 2;
    label.update();
    EXPECT_EQ(label.Text(), "2 connected");
    window->Close();
}
