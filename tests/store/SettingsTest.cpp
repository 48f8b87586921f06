#include "store/Settings.h"

#include "framework/base/ProgramContext.h"

#include <gtest/gtest.h>

using movarn::Variables::Settings;

TEST(Settings, StoredNumbersAreClampedWhereUsed)
{
    struct Case {
        std::int32_t stored;
        std::int32_t volume, scrub, rows, monitor_of_two;
    };
    const Case cases[] = {
        { 300, 256, 1, 6, 1 },
        { -5, 0, 1, 1, -1 },
        { 0, 0, 0, 1, 0 },
        { 7, 7, 7, 6, 1 },
        { 9, 9, 1, 6, 1 },
        { 1, 1, 1, 1, 1 },
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.MovieVolume = c.stored;
        settings.scrubSeconds = c.stored;
        settings.BatchRename_NumCriteria = c.stored;
        settings.FullScreen_MonitorIndex = c.stored;
        EXPECT_EQ(settings.movie_volume(), c.volume) << c.stored;
        EXPECT_EQ(settings.scrub_setting(), c.scrub) << c.stored;
        EXPECT_EQ(settings.rename_rows(), c.rows) << c.stored;
        EXPECT_EQ(settings.full_screen_monitor(2), c.monitor_of_two) << c.stored;
        EXPECT_EQ(settings.full_screen_monitor(0), -1) << c.stored;
    }
}

TEST(Settings, AFreshContextStartsFromTheDefaults)
{
    const fw::ScopedProgramContext outer;
    movarn::Variables::settings().MovieVolume = 12;
    {
        const fw::ScopedProgramContext inner;
        EXPECT_EQ(movarn::Variables::settings().MovieVolume, 256);
        EXPECT_EQ(movarn::Variables::settings().BatchRename_Criteria[1], "2-digit number (01)");
    }
    EXPECT_EQ(movarn::Variables::settings().MovieVolume, 12);
}
