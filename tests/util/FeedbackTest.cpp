#include "util/Feedback.h"

#include "framework/base/ProgramContext.h"
#include "support/FakeLaunchServices.h"
#include "support/TestEnvironment.h"
#include "util/ApplicationHost.h"
#include "util/fakes/FakeApplicationHost.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace movarn;

namespace {

class Feedback : public ::testing::Test {
protected:
    void SetUp() override { test::write_file(m_report.NativePath(), "crash"); }

    fw::ScopedProgramContext m_context;
    test::FakeApplicationHost m_host;

    test::TempDir m_dir;
    fw::FolderItem m_report { m_dir.child(".crash_report.txt") };
    fw::FolderItem m_program { m_dir.child("Movarn Feedback") };
    test::FakeLaunchServices m_services;
    fw::ScopedOverride<fw::LaunchServices> m_installed { fw::launch_services_in_use, m_services };
};

}

TEST_F(Feedback, WithoutTheFeedbackProgramTheReportStays)
{
    Variables::send_feedback(m_report, m_program);
    EXPECT_TRUE(m_report.Exists());
    EXPECT_TRUE(m_services.launched.empty());
    EXPECT_TRUE(m_host.calls.empty());
}

TEST_F(Feedback, StartsTheFeedbackProgramAfterDeletingTheReport)
{
    test::write_file(m_program.NativePath(), "#!/bin/sh\n");
    Variables::send_feedback(m_report, m_program);
    EXPECT_FALSE(m_report.Exists());
    EXPECT_EQ(m_services.launched, std::vector<std::string> { m_program.NativePath() });
    EXPECT_TRUE(m_host.calls.empty());
}

TEST_F(Feedback, FailureToStartBeeps)
{
    test::write_file(m_program.NativePath(), "#!/bin/sh\n");
    m_services.launch_succeeds = false;
    Variables::send_feedback(m_report, m_program);
    EXPECT_EQ(m_host.calls, std::vector<std::string> { "Beep" });
}

TEST_F(Feedback, CommandLooksBesideTheProgram)
{
    // No feedback program stands beside the test program: nothing happens.
    test::ScopedHome home;
    std::filesystem::create_directories(home.data_home() + "/Movarn");
    const std::string report = home.data_home() + "/Movarn/.crash_report.txt";
    test::write_file(report, "crash");
    Variables::MenuSendFeedback();
    EXPECT_TRUE(std::filesystem::exists(report));
    EXPECT_TRUE(m_services.launched.empty());
    EXPECT_TRUE(m_host.calls.empty());
}
