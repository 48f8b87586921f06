#include "framework/base/ProgramContext.h"
#include "model/ModelState.h"
#include "store/ChunkBytes.h"
#include "store/FakePreferencesHost.h"
#include "store/PreferencesApply.h"
#include "store/PreferencesStream.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using movarn::store::PreferencesStream;
using movarn::store::PreferencesValues;
using movarn::store::ScreenBounds;
using movarn::store::WindowFrame;
using movarn::test::FakePreferencesHost;
using namespace movarn::test::chunk_bytes;

namespace {

struct Fixture {
    fw::ScopedProgramContext program;
    FakePreferencesHost host;
};

// Reads a 'pref' holding the given chunks, starting from the host's state,
// and applies what was read.
bool load(FakePreferencesHost& host, int count, const std::string& chunks)
{
    PreferencesValues values = movarn::store::preferences_before_reading(host);
    PreferencesStream stream(chunk("pref", count, chunks));
    const bool loaded = stream.load_preferences(values);
    movarn::store::apply_preferences(values, host, loaded);
    return loaded;
}

}

TEST(PreferencesApply, FitsTheStoredFrameToTheScreens)
{
    const ScreenBounds main { 0, 0, 1440, 900 };
    struct Case {
        const char* name;
        std::vector<ScreenBounds> screens;
        WindowFrame frame;
        std::int32_t left;
        std::int32_t top;
    };
    const Case cases[] = {
        { "beyond the right edge", { main }, { 1000, 100, 800, 600 }, 640, 100 },
        { "wider than the screen", { main }, { 100, 100, 2000, 600 }, 0, 100 },
        { "under the menu bar", { main }, { 10, 5, 800, 300 }, 10, 31 },
        { "below the bottom", { main }, { 10, 700, 800, 500 }, 10, 400 },
        { "two screens side by side", { main, { 1440, 0, 1440, 900 } }, { 2000, 100, 800, 600 }, 2000, 100 },
        { "the same, listed the other way", { { 1440, 0, 1440, 900 }, main }, { 2000, 100, 800, 600 }, 2000, 100 },
        { "a screen to the left does not count", { main, { -1280, 0, 1280, 1024 } }, { -1000, 100, 800, 600 }, 0, 100 },
        { "numbers at their limits", { main }, { INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX }, 0, 31 },
        { "negative limits", { main }, { INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN }, 0, 31 },
    };
    for (const Case& c : cases) {
        Fixture f;
        f.host.screen_list = c.screens;
        PreferencesValues values = movarn::store::preferences_before_reading(f.host);
        values.window.frame = c.frame;
        movarn::store::apply_preferences(values, f.host, false);
        EXPECT_EQ(f.host.window.Left, c.left) << c.name;
        EXPECT_EQ(f.host.window.open_saved_top, c.top) << c.name;
    }
}

TEST(PreferencesApply, SizeLimitsAfterAWholeRead)
{
    struct Case {
        const char* name;
        std::optional<WindowFrame> frame;
        std::int32_t control_offset_x;
        std::int32_t info_control_offset;
        bool loaded;
        std::int32_t min_width, min_height, width, height;
    };
    const Case cases[] = {
        { "narrow frame", WindowFrame { 0, 50, 500, 600 }, 8, -40, true, 628, 450, 620, 600 },
        { "narrower sidebar", WindowFrame { 0, 50, 700, 600 }, -20, -40, true, 600, 450, 700, 600 },
        { "wider sidebar", WindowFrame { 0, 50, 700, 600 }, 150, -40, true, 770, 450, 700, 600 },
        { "taller info pane", WindowFrame { 0, 50, 700, 560 }, 8, 120, true, 628, 570, 700, 570 },
        { "no stored frame", std::nullopt, 8, 0, true, 628, 450, 620, 450 },
        { "load failed: no limits", WindowFrame { 0, 50, 500, 300 }, 8, -40, false, 1, 2, 3, 4 },
    };
    for (const Case& c : cases) {
        Fixture f;
        f.host.window.MinWidth = 1;
        f.host.window.MinHeight = 2;
        f.host.window.Width = 3;
        f.host.window.Height = 4;
        PreferencesValues values = movarn::store::preferences_before_reading(f.host);
        values.window.frame = c.frame;
        values.window.ControlOffsetX = c.control_offset_x;
        values.window.InfoControlOffset = c.info_control_offset;
        movarn::store::apply_preferences(values, f.host, c.loaded);
        EXPECT_EQ(f.host.window.MinWidth, c.min_width) << c.name;
        EXPECT_EQ(f.host.window.MinHeight, c.min_height) << c.name;
        EXPECT_EQ(f.host.window.Width, c.width) << c.name;
        EXPECT_EQ(f.host.window.Height, c.height) << c.name;
    }
}

TEST(PreferencesApply, PlaybackCodesAndMarks)
{
    struct Case {
        std::uint8_t stored_speed;
        std::int8_t stored_size;
        bool stored_loop;
        std::uint8_t speed;
        std::int32_t size;
        bool loop;
        int rate_resets;
        bool loop_before { true };
    };
    std::vector<Case> cases = {
        { 130, 3, false, 130, 3, true, 0 },
        { 0, 0, true, 0, 0, true, 0 },
        { 2, 2, false, 2, 2, true, 0 },
        { 3, 1, false, 3, 1, true, 0 },
        { 1, 4, false, 1, 1, true, 1 },
        { 50, -1, false, 1, 1, true, 1 },
        { 100, 1, false, 1, 1, true, 1 },
        { 255, 3, false, 1, 3, true, 1 },
        { 130, 3, true, 130, 3, true, 0, false },
        { 130, 3, false, 130, 3, false, 0, false },
    };
    for (std::uint8_t code : { 10, 20, 30, 40, 60, 70, 80, 90, 110, 120, 140, 150, 160, 170, 180, 190 })
        cases.push_back({ code, 3, false, code, 3, true, 0 });
    for (const Case& c : cases) {
        Fixture f;
        f.host.menus = { c.loop_before, false, 2, 0 };
        const std::string glbp = boolean(c.stored_loop) + boolean(true) + u8(c.stored_speed) + i8(c.stored_size) + i32(256)
            + boolean(false) + boolean(true) + boolean(false) + boolean(false) + i32(1);
        ASSERT_TRUE(load(f.host, 1, chunk("play", 1, chunk("glbp", 0, glbp)))) << int(c.stored_speed);
        EXPECT_EQ(f.host.menus.speed_code, c.speed) << int(c.stored_speed);
        EXPECT_EQ(f.host.menus.size, c.size) << int(c.stored_size);
        EXPECT_EQ(movarn::Variables::settings().MovieSizeWindowed, c.size) << int(c.stored_size);
        EXPECT_EQ(f.host.menus.loop, c.loop) << "a stored 1 puts the loop mark on, a stored 0 leaves it";
        EXPECT_TRUE(f.host.menus.shuffle);
        EXPECT_EQ(f.host.player_rate_resets, c.rate_resets) << int(c.stored_speed);
        EXPECT_TRUE(movarn::Variables::settings().AutoPlay);
    }
}

TEST(PreferencesApply, MissingPlaybackLeavesTheMarks)
{
    Fixture f;
    f.host.menus = { true, true, 130, 2 };
    ASSERT_TRUE(load(f.host, 0, ""));
    EXPECT_EQ(f.host.menus.speed_code, 130);
    EXPECT_EQ(f.host.menus.size, 2);
    EXPECT_EQ(f.host.player_rate_resets, 0);
}

TEST(PreferencesApply, SearchScopeAndText)
{
    struct Case {
        std::int32_t stored;
        std::string text;
        std::int32_t index;
        std::string field;
    };
    const Case cases[] = {
        { 6, "holiday", 5, "holiday" },
        { 0, "", 0, "typed before" },
        { -5, "", 0, "typed before" },
        { 9, "x", 7, "x" },
        { 1000, "", 7, "typed before" },
    };
    for (const Case& c : cases) {
        Fixture f;
        f.host.window.SearchField_text = "typed before";
        const std::string main = chunk("main", 2, chunk("srch", 0, i32(c.stored) + str(c.text)) + chunk("side", 0, boolean(true)));
        ASSERT_TRUE(load(f.host, 1, main)) << c.stored;
        EXPECT_EQ(f.host.window.norm_selected_index, c.index) << c.stored;
        EXPECT_EQ(f.host.window.CurrentSearch, c.text) << c.stored;
        EXPECT_EQ(f.host.window.SearchField_text, c.field) << c.stored;
        EXPECT_EQ(f.host.window.SidebarOffset, 0.0);
    }
}

TEST(PreferencesApply, SidebarShownOrHiddenIsReadAndWritten)
{
    for (const bool shown : { true, false }) {
        Fixture f;
        f.host.window.SidebarOffset = shown ? 1.0 : 0.0;
        ASSERT_TRUE(load(f.host, 1, chunk("main", 1, chunk("side", 0, boolean(shown)))));
        EXPECT_EQ(f.host.window.SidebarOffset, shown ? 0.0 : 1.0) << shown;

        f.host.window.BackRect_Left = shown ? 160 : 0;
        PreferencesStream out { std::string_view() };
        out.save_preferences(movarn::store::collect_preferences(f.host));
        PreferencesValues back;
        PreferencesStream in(out.stream->memory_contents());
        ASSERT_TRUE(in.load_preferences(back));
        EXPECT_EQ(back.sidebar_shown, shown);
    }
}

TEST(PreferencesApply, LegacyViewSeedsTheView)
{
    Fixture f;
    const std::string glbv = chunk("glbv", 3,
        chunk("head", 0, i32(140)) + chunk("view", 0, i32(2) + std::string(16, '\0'))
            + chunk("sort", 0, i32(9) + i32(3) + i32(5) + boolean(true)));
    ASSERT_TRUE(load(f.host, 1, glbv));
    const auto& state = movarn::Variables::state();
    EXPECT_EQ(state.ViewType, 2);
    EXPECT_FALSE(state.ShowNames);
    EXPECT_TRUE(state.SortReversed);
    EXPECT_EQ(f.host.window.ThumbnailSortType, 9);
    EXPECT_EQ(f.host.window.GallerySortType, 5);
    EXPECT_EQ(f.host.thumbnail_sizes, std::vector<std::int32_t> { 140 });
}

TEST(PreferencesApply, ModelAndSettingsTakeTheValues)
{
    Fixture f;
    PreferencesValues values = movarn::store::preferences_before_reading(f.host);
    values.VersionNumber = 6.8;
    values.ShowMissingFolder = 7;
    values.ShareMovies = true;
    values.settings.MovieVolume = -5;
    values.sharing.ShareName = "Den";
    values.peers.connection_counter = 3;
    movarn::store::apply_preferences(values, f.host, true);
    EXPECT_EQ(movarn::Variables::state().VersionNumber, 6.8);
    EXPECT_EQ(movarn::Variables::state().ShowMissingFolder, 7) << "tri-states are stored as read";
    EXPECT_TRUE(movarn::SharingStuff::state().ShareMovies);
    EXPECT_EQ(movarn::Variables::settings().MovieVolume, -5);
    EXPECT_EQ(movarn::Variables::settings().movie_volume(), 0) << "clamped where it is used";
    EXPECT_EQ(movarn::SharingStuff::settings().ShareName, "Den");
    EXPECT_EQ(f.host.peers.connection_counter, 3);
}

TEST(PreferencesApply, CollectChoosesTheFrameToKeep)
{
    struct Case {
        const char* name;
        bool full_screen;
        bool opening;
        WindowFrame frame;
    };
    const Case cases[] = {
        { "normal", false, false, { 10, 20, 900, 700 } },
        { "while opening", false, true, { 10, 55, 900, 700 } },
        { "in full screen", true, false, { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        Fixture f;
        auto& w = f.host.window;
        w.Left = 10;
        w.Top = 20;
        w.Width = 900;
        w.Height = 700;
        w.open_saved_top = 55;
        w.restored_left = 1;
        w.restored_top = 2;
        w.restored_width = 3;
        w.restored_height = 4;
        w.FullScreenMode = c.full_screen;
        w.opening = c.opening;
        EXPECT_EQ(movarn::store::collect_preferences(f.host).window.frame, c.frame) << c.name;
    }
    Fixture f;
    f.host.window.BackRect_Left = 10;
    EXPECT_EQ(movarn::store::collect_preferences(f.host).sidebar_shown, false);
    f.host.window.BackRect_Left = 11;
    EXPECT_EQ(movarn::store::collect_preferences(f.host).sidebar_shown, true);
    f.host.window.norm_selected_index = 5;
    EXPECT_EQ(movarn::store::collect_preferences(f.host).search->scope, 6);
}
