#include "util/OpenWithOrder.h"

#include "framework/base/ProgramContext.h"
#include "support/InstallUnowned.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movarn;

namespace {

class CountingMenus final : public Variables::OpenWithMenus {
public:
    void open_with_items_changed() override { ++changes; }
    int changes { 0 };
};

using Names = std::vector<std::string>;

class OpenWithOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        build({ "", "Movarn", "Default app", "QuickTime Player", "X" });
        test::install_unowned<Variables::OpenWithMenus>(m_menus);
    }

    static void build(const Names& names)
    {
        Variables::helpers().OpenWithMenuItems.clear();
        Variables::helpers().SpotForOpenWithApp = 0;
        for (const std::string& name : names)
            Variables::helpers().OpenWithMenuItems.push_back({ 0, name, {}, {}, name.empty() ? "-" : name, {} });
    }

    static Names order()
    {
        Names names;
        for (const auto& item : Variables::helpers().OpenWithMenuItems)
            names.push_back(item.programName);
        return names;
    }

    static Names shortcuts()
    {
        Names texts;
        for (const auto& item : Variables::helpers().OpenWithMenuItems)
            texts.push_back(item.keyboardShortcut);
        return texts;
    }

    fw::ScopedProgramContext m_context;
    CountingMenus m_menus;
};

}

TEST_F(OpenWithOrder, ChosenApplicationMovesAboveTheSeparator)
{
    Variables::MakeDefaultApp("Movarn");
    EXPECT_EQ(order(), (Names { "Movarn", "", "Default app", "QuickTime Player", "X" }));
    EXPECT_EQ(Variables::helpers().SpotForOpenWithApp, 2);
    EXPECT_EQ(shortcuts(), (Names { "(return)", "", "shift-command-1", "shift-command-2", "shift-command-3" }));
    EXPECT_EQ(m_menus.changes, 1);
}

TEST_F(OpenWithOrder, NextChoicePutsTheFormerOneBackFirst)
{
    Variables::MakeDefaultApp("Movarn");
    Variables::MakeDefaultApp("x");   // letter case does not matter
    EXPECT_EQ(order(), (Names { "X", "", "Movarn", "Default app", "QuickTime Player" }));
    EXPECT_EQ(Variables::helpers().SpotForOpenWithApp, 5);
}

TEST_F(OpenWithOrder, ChoosingTheFirstAgainChangesNothing)
{
    Variables::MakeDefaultApp("Default app");
    const Names before = order();
    Variables::MakeDefaultApp("DEFAULT APP");
    EXPECT_EQ(order(), before);
    EXPECT_EQ(Variables::helpers().SpotForOpenWithApp, 3);
}

TEST_F(OpenWithOrder, UnknownNameRestoresTheListAsBuilt)
{
    Variables::MakeDefaultApp("Movarn");
    Variables::MakeDefaultApp("Nothing Like It");
    EXPECT_EQ(order(), (Names { "", "Movarn", "Default app", "QuickTime Player", "X" }));
    EXPECT_EQ(Variables::helpers().SpotForOpenWithApp, 0);
    EXPECT_EQ(shortcuts().front(), "(return)");
}

TEST_F(OpenWithOrder, EmptyNameDoesNotChooseTheSeparator)
{
    Variables::MakeDefaultApp("");
    EXPECT_EQ(order().front(), "");
    EXPECT_EQ(Variables::helpers().SpotForOpenWithApp, 0);
}

TEST_F(OpenWithOrder, OnlyPlacesTwoToElevenAreNumbered)
{
    Names names { "" };
    for (int i = 1; i < 15; ++i)
        names.push_back("App " + std::to_string(i));
    build(names);
    Variables::MakeDefaultApp("App 1");
    Variables::MakeDefaultApp("App 13");
    EXPECT_EQ(order().front(), "App 13");
    EXPECT_EQ(shortcuts(),
        (Names { "(return)", "", "shift-command-1", "shift-command-2", "shift-command-3", "shift-command-4",
            "shift-command-5", "shift-command-6", "shift-command-7", "shift-command-8", "shift-command-9",
            "shift-command-0", "", "", "" }));
}

TEST_F(OpenWithOrder, TwoEntries)
{
    build({ "", "Movarn" });
    Variables::MakeDefaultApp("Movarn");
    EXPECT_EQ(shortcuts(), (Names { "(return)", "" }));
}
