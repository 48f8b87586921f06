#include "util/SystemChecks.h"

#include "framework/base/ProgramContext.h"
#include "util/ApplicationHost.h"
#include "util/HelperState.h"
#include "util/fakes/FakeApplicationHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movarn;

namespace {

class SystemChecks : public ::testing::Test {
protected:
    fw::ScopedProgramContext m_context;
    test::FakeApplicationHost m_host;
};

using Calls = std::vector<std::string>;

}

TEST_F(SystemChecks, NewerStyleWithoutAskingWhenTheCallerSaysSo)
{
    EXPECT_TRUE(Variables::IsYosemiteOrNewer(false));
    EXPECT_FALSE(Variables::helpers().IsYosemiteOrNewerCached);
    EXPECT_FALSE(Variables::helpers().isYosemiteOrNewerValue);
}

TEST_F(SystemChecks, StyleQuestionIsAskedOnceAndKept)
{
    EXPECT_TRUE(Variables::IsYosemiteOrNewer());
    EXPECT_TRUE(Variables::helpers().IsYosemiteOrNewerCached);
    EXPECT_TRUE(Variables::IsMavericksOrNewer());
    EXPECT_TRUE(Variables::helpers().IsMavericksOrNewerCached);
    // The kept answer is what later calls get.
    Variables::helpers().isYosemiteOrNewerValue = false;
    Variables::helpers().IsMavericksOrNewerValue = false;
    EXPECT_FALSE(Variables::IsYosemiteOrNewer(true));
    EXPECT_FALSE(Variables::IsMavericksOrNewer());
    EXPECT_TRUE(Variables::IsYosemiteOrNewer(false));
}

TEST_F(SystemChecks, PlaybackIsAvailable)
{
    Variables::helpers().QUICKTIME_FLASH_SUPPORT = true;
    EXPECT_FALSE(Variables::CheckQuickTimeObsoleted());
    Variables::CheckQuickTimeFlashSupport();
    EXPECT_FALSE(Variables::helpers().QUICKTIME_FLASH_SUPPORT);
}

TEST_F(SystemChecks, ModalWindowOpenStopsAtTheFirstBlockingWindow)
{
    EXPECT_FALSE(Variables::ModalWindowOpen());
    m_host.main_window_free = false;
    EXPECT_TRUE(Variables::ModalWindowOpen());
    m_host.main_window_free = true;
    for (bool* flag : { &Variables::helpers().DragWinOpen, &Variables::helpers().SmartWinOpen, &Variables::helpers().ErrorModalWinOpen }) {
        *flag = true;
        EXPECT_TRUE(Variables::ModalWindowOpen());
        *flag = false;
    }
}

TEST_F(SystemChecks, TestEndMoviePlaybackClosesWhatIsOpen)
{
    Variables::TestEndMoviePlayback();
    EXPECT_EQ(m_host.calls, Calls {});

    Variables::helpers().PreviewOpen = Variables::helpers().PreviewControlsOpen = true;
    m_host.showing_player = true;
    Variables::TestEndMoviePlayback();
    EXPECT_EQ(m_host.calls, (Calls { "close_preview_controls", "close_preview", "show_menu_bar", "GoToList" }));

    m_host.calls.clear();
    Variables::helpers().PreviewControlsOpen = false;
    m_host.showing_player = false;
    Variables::TestEndMoviePlayback();
    EXPECT_EQ(m_host.calls, (Calls { "close_preview", "show_menu_bar" }));
}

TEST_F(SystemChecks, AppQuitQuitsOnce)
{
    Variables::AppQuit();
    Variables::AppQuit();
    EXPECT_TRUE(Variables::helpers().IsAppQuitting);
    EXPECT_EQ(m_host.calls, Calls { "Quit 0" });
}

TEST(ApplicationHost, WithoutAHostNothingIsOpen)
{
    const fw::ScopedProgramContext context;
    EXPECT_TRUE(Variables::application_host().noDialogsOpen());
    EXPECT_FALSE(Variables::application_host().player_showing());
}
