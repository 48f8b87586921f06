#include "ui/main/MainWindowTest.h"

#include "framework/gui/Canvas.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "framework/text/Text.h"
#include "support/EventLoop.h"
#include "ui/toolkit/canvases/Canvas_updater.h"
#include "ui/toolkit/controls/RoundPlusMinusButton.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/menus/CarbonMenuDelegate.h"

#include <algorithm>
#include <numeric>
#include <set>

using movarn::test::MainWindowTest;
using movarn::ui::ControlEntry;

namespace {

int bindings_of(const std::deque<ControlEntry>& controls, std::size_t first, std::size_t last)
{
    int count = 0;
    for (std::size_t i = first; i <= last; ++i)
        count += static_cast<int>(controls[i].bindings.size());
    return count;
}

}

TEST_F(MainWindowTest, MakesItsControlsInFiveBlocksInCreationOrder)
{
    const auto& controls = made().controls();
    ASSERT_EQ(controls.size(), 201u);
    struct Case {
        std::size_t position;
        const char* name;
        int index;
    };
    // The first and last control of each block: 50, 49, 50, 42 and 10.
    const std::vector<Case> cases {
        { 0, "FullScreenMouseTimer", -1 },
        { 49, "WindowControls", -1 },
        { 50, "HeaderCanvas", -1 },
        { 98, "FindFilesButton", -1 },
        { 99, "UnsupportedBar", -1 },
        { 148, "HorizontalScrollOverlay", -1 },
        { 149, "UnifiedMiddleOverlay", -1 },
        { 190, "RenameField", 4 },
        { 191, "RenameFieldButton", 4 },
        { 200, "ZoomOptionTimer", -1 },
        { 72, "ResizeHeaderCanvas", 0 },
        { 86, "ResizeHeaderCanvas", 14 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(controls[c.position].name, c.name) << c.position;
        EXPECT_EQ(controls[c.position].index, c.index) << c.position;
    }
    std::set<std::pair<std::string, int>> seen;
    for (const auto& entry : controls)
        EXPECT_TRUE(seen.emplace(entry.name, entry.index).second) << "twice: " << entry.name << " " << entry.index;
}

TEST_F(MainWindowTest, HoldsVisualControlsInTheWindowAndTheOthersInItsList)
{
    auto& main = made();
    const auto& controls = main.controls();
    int visual = 0, non_visual = 0, run_loop_timers = 0, timers = 0, threads = 0;
    for (const auto& entry : controls) {
        EXPECT_NE(entry.visual == nullptr, entry.member == nullptr) << entry.name;
        if (entry.visual) {
            EXPECT_EQ(main.ControlNamed(entry.name, entry.index), entry.visual) << entry.name;
            ++visual;
            continue;
        }
        ++non_visual;
        EXPECT_EQ(entry.member->ownerWindow, &main);
        run_loop_timers += dynamic_cast<fw::bzTimer*>(entry.member.get()) != nullptr;
        timers += dynamic_cast<fw::Timer*>(entry.member.get()) != nullptr;
        threads += dynamic_cast<fw::Thread*>(entry.member.get()) != nullptr;
    }
    EXPECT_EQ(visual, 162);
    EXPECT_EQ(non_visual, 39);
    EXPECT_EQ(run_loop_timers, 8);
    EXPECT_EQ(timers, 22);
    EXPECT_EQ(threads, 1);
    EXPECT_EQ(main.ControlCount(), 162) << "the framework's window holds the visual ones";
    const auto search_timer = std::find_if(controls.begin(), controls.end(), [](const auto& entry) { return entry.name == "SearchTimer"; });
    EXPECT_EQ(&main.member_as<fw::Timer>("searchtimer"), dynamic_cast<fw::Timer*>(search_timer->member.get()));
    EXPECT_THROW((void)main.member_as<fw::bzTimer>("SearchTimer"), fw::RuntimeException);
    EXPECT_THROW((void)main.member_as<fw::Timer>("NoSuchTimer"), fw::NilObjectException);
}

TEST_F(MainWindowTest, BindsEveryEventToTheMethodNamedAfterControlAndEvent)
{
    const auto& controls = made().controls();
    EXPECT_EQ(bindings_of(controls, 0, 200), 466);
    EXPECT_EQ(bindings_of(controls, 0, 49), 105);
    EXPECT_EQ(bindings_of(controls, 50, 98), 136);
    EXPECT_EQ(bindings_of(controls, 99, 148), 162);
    for (const auto& entry : controls) {
        for (const auto& binding : entry.bindings)
            EXPECT_EQ(binding.method, entry.name + "_" + binding.event);
    }
}

TEST_F(MainWindowTest, RaisedEventsReachTheirHandlersWithTheRaisingControl)
{
    auto& main = made();
    record_handlers();
    fw::Picture picture(10, 10);
    struct Case {
        const char* name;
        int index;
        const char* handler;
    };
    const std::vector<Case> cases {
        { "MainCanvas", -1, "MainCanvas_MouseExit" },
        { "SearchField", -1, "SearchField_KeyDown" },
        { "ScrollTimer", -1, "ScrollTimer_Action" },
        { "MenuBar1", -1, "MenuBar1_EnableMenuItems" },
        { "CleanUpThread", -1, "CleanUpThread_Run" },
        { "UnifiedTopOverlay", -1, "UnifiedTopOverlay_Update" },
        { "MetaDataField", 2, "MetaDataField_DataCountProvider" },
    };
    // An event whose handler raises no other (a press focuses and repaints).
    main.control_as<fw::Canvas>("MainCanvas").MouseExit();
    main.control_as<movarn::ui::FocusEditField>("SearchField").KeyDown("a");
    main.member_as<fw::bzTimer>("ScrollTimer").Action();
    main.member_as<movarn::ui::CarbonMenuDelegate>("MenuBar1").EnableMenuItems(false);
    main.member_as<fw::Thread>("CleanUpThread").RunEvent();
    main.control_as<movarn::ui::Canvas_updater>("UnifiedTopOverlay").Update(picture);
    EXPECT_EQ(main.control_as<movarn::ui::FakeComboBox>("MetaDataField", 2).DataCountProvider(), 0);
    ASSERT_EQ(handlers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(handlers[i], cases[i].handler);
        EXPECT_EQ(sources[i]->name, cases[i].name);
        EXPECT_EQ(sources[i]->index, cases[i].index);
    }
    EXPECT_EQ(main.event_source(), nullptr) << "only while a handler runs";
}

TEST_F(MainWindowTest, EveryElementOfAnArrayReachesTheOneHandlerWithItsOwnIndex)
{
    auto& main = made();
    record_handlers();
    struct Case {
        const char* name;
        int count;
        const char* handler;
    };
    const std::vector<Case> cases {
        { "ResizeHeaderCanvas", 15, "ResizeHeaderCanvas_MouseEnter" },
        { "InfoOverlayCatch", 6, "InfoOverlayCatch_MouseEnter" },
        { "NameField", 3, "NameField_MouseEnter" },
        { "MetaDataField", 3, "MetaDataField_MouseDown" },
        { "MetaDataFieldButton", 3, "MetaDataFieldButton_Open" },
        { "RenameField", 6, "RenameField_KeyDown" },
        { "RenameAdd", 6, "RenameAdd_Action" },
        { "RenameRemove", 6, "RenameRemove_Action" },
    };
    for (const auto& c : cases) {
        std::vector<int> in_list;
        for (const auto& entry : main.controls()) {
            if (entry.name == c.name)
                in_list.push_back(entry.index);
        }
        std::vector<int> expected(static_cast<std::size_t>(c.count));
        std::iota(expected.begin(), expected.end(), 0);
        std::sort(in_list.begin(), in_list.end());
        EXPECT_EQ(in_list, expected) << c.name;
        EXPECT_EQ(main.ControlNamed(c.name, c.count), nullptr) << c.name << " has no element past its last";
    }
    EXPECT_EQ(main.ControlNamed("ResizeHeaderCanvas", 14)->Left(), 205 + 4 * 14);
    EXPECT_EQ(main.ControlNamed("InfoOverlayCatch", 5)->Left(), 95 + 12 * 5);
    for (int i = 0; i < 15; ++i)
        main.ControlNamed("ResizeHeaderCanvas", i)->MouseEnter();
    for (int i = 0; i < 6; ++i)
        main.ControlNamed("InfoOverlayCatch", i)->MouseEnter();
    for (int i = 0; i < 6; ++i)
        main.control_as<movarn::ui::RoundPlusMinusButton>("RenameAdd", i).Action();
    ASSERT_EQ(handlers.size(), 27u);
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        const bool header = i < 15;
        const bool overlay = !header && i < 21;
        EXPECT_EQ(handlers[i], header ? "ResizeHeaderCanvas_MouseEnter" : overlay ? "InfoOverlayCatch_MouseEnter" : "RenameAdd_Action");
        EXPECT_EQ(sources[i]->index, header ? static_cast<int>(i) : overlay ? static_cast<int>(i) - 15 : static_cast<int>(i) - 21);
    }
}

TEST_F(MainWindowTest, OnlyTheAutoCompletingFieldsHandleEditCommandsThemselves)
{
    for (const auto& entry : made().controls()) {
        const bool combo = entry.name == "MetaDataField" || entry.name == "RenameField";
        EXPECT_EQ(entry.menu_handlers, combo ? std::vector<std::string>({ "EditCut", "EditUndo", "EditRedo" }) : std::vector<std::string>())
            << entry.name;
    }
}

TEST_F(MainWindowTest, ASettingReachesNoHandlerOnlyTheOpenEventsDo)
{
    record_handlers();
    auto& main = made();
    int open_bindings = 0;
    for (const auto& entry : main.controls()) {
        for (const auto& binding : entry.bindings)
            open_bindings += entry.visual && binding.event == "Open";
    }
    EXPECT_EQ(open_bindings, 30);
    EXPECT_EQ(static_cast<int>(handlers.size()), open_bindings);
    for (const auto& handler : handlers)
        EXPECT_TRUE(handler.ends_with("_Open")) << handler;
}
