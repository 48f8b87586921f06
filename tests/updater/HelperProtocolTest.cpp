// The helper's side of the job file, against a driver that plays the
// program: slots end once, the queue commands end the helpers, and a helper
// killed in the middle of a file leaves nothing of it behind.
#include "ImportDriver.h"
#include "TestVideos.h"
#include "framework/runtime/Shell.h"
#include "import/exchange/JobFileLayout.h"
#include "import/exchange/UpdaterArguments.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using movarn::tools::ImportDriver;
namespace status = movarn::import::slot_status;
namespace fs = std::filesystem;

std::vector<std::string> record_names(const ImportDriver& driver)
{
    std::vector<std::string> names;
    for (const auto& record : driver.results())
        names.push_back(std::get<movarn::import::FileRecord>(record).header.name);
    return names;
}

TEST(HelperProtocol, EverySlotEndsOnceAroundTheRing)
{
    movarn::test::TempDir dir;
    ImportDriver driver(dir.path(), movarn::test::helper_options(1));
    // More files than slots: the ring is used round more than once.
    constexpr int files = 45;
    for (int i = 0; i < files; ++i) {
        const std::string source = dir.path() + "/clip " + std::to_string(i) + ".avi";
        fs::copy_file(movarn::test::test_video("clip.avi"), source);
        driver.queue(source, "clip " + std::to_string(i) + ".avi", 2);
    }
    driver.queue(movarn::test::test_video("text.mp4"), "text.mp4", 2);
    driver.no_more_files();
    driver.start();
    ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();

    ASSERT_EQ(driver.ends().size(), files + 1u);
    for (const auto& [file, count] : driver.end_counts())
        EXPECT_EQ(count, 1) << "file " << file;
    for (int i = 0; i < files; ++i)
        EXPECT_EQ(driver.ends().at(i), status::kImported) << i;
    EXPECT_EQ(driver.ends().at(files), status::kNothingDecodes);
    const auto names = record_names(driver);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(files)) << "one record for each imported file";
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(driver.helpers_started(), 2) << "neither helper ended early";
}

TEST(HelperProtocol, QueueCommandsOneAndTwoEndBothHelpers)
{
    for (const bool cancel : { false, true }) {
        SCOPED_TRACE(cancel ? "cancelled" : "no more files");
        movarn::test::TempDir dir;
        ImportDriver driver(dir.path(), movarn::test::helper_options(1));
        driver.start();
        // The helpers wait for work until they are told.
        movarn::test::run_loop_until([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_FALSE(driver.finished());
        if (cancel)
            driver.cancel();
        else
            driver.no_more_files();
        EXPECT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();
        EXPECT_EQ(driver.helpers_started(), 2);
    }
}

TEST(HelperProtocol, AHelperEndsWithTheProgramThatStartedIt)
{
    movarn::test::TempDir dir;
    ImportDriver driver(dir.path(), movarn::test::helper_options(1));
    driver.queue(movarn::test::test_video("clip.avi"), "clip.avi", 2);
    driver.tick();
    // Stand-ins for the program: one gone already, one that ends in a moment.
    fw::Shell gone;
    gone.Execute("true", {});
    fw::Shell ending;
    ending.SetMode(1);
    ending.Execute("sleep", { "1" });
    for (const std::int32_t program : { gone.PID(), ending.PID() }) {
        movarn::import::UpdaterArguments arguments;
        arguments.program_pid = program;
        arguments.library_type = 1;
        arguments.job_file = driver.data_folder() + "/Movarn Importing";
        arguments.result_file = driver.data_folder() + "/Movarn Update 9";
        fw::Shell helper;
        helper.SetMode(1);
        helper.Execute(MOVARN_UPDATER, arguments.to_arguments());
        ASSERT_TRUE(helper.IsRunning() || helper.ErrorCode() == 0);
        EXPECT_TRUE(movarn::test::run_loop_until([&] { return !helper.IsRunning(); })) << program;
        EXPECT_EQ(helper.ErrorCode(), 0) << helper.Result();
    }
    ASSERT_TRUE(driver.hold_job_lock());
    EXPECT_FALSE(driver.slot_in_status(status::kReading)) << "no file was taken";
    driver.release_job_lock();
    EXPECT_TRUE(driver.results().empty());
}

// Catches a helper in the status, kills it and cleans up as the program
// does; the other helper imports the remaining files.
void kill_a_helper_in(std::int16_t wanted)
{
    movarn::test::TempDir dir;
    ImportDriver driver(dir.path(), movarn::test::helper_options(2));
    const std::vector<std::string> names { "first.mp4", "second.mp4", "third.mp4" };
    for (const auto& name : names)
        driver.queue(movarn::test::test_video("tagged.mp4"), name, 1);
    driver.no_more_files();
    driver.start();

    std::optional<ImportDriver::SlotInWork> victim;
    bool holding = false;
    const bool caught = movarn::test::run_loop_until([&] {
        if (!holding) {
            holding = driver.hold_job_lock();
            victim = holding ? driver.slot_in_status(wanted) : std::nullopt;
        }
        if (!victim) {
            if (holding)
                driver.release_job_lock();
            holding = false;
            return false;
        }
        // Held in status 1, the helper waits for the lock once it has made
        // the thumbnail; in status 3, once its copy has begun.
        const std::string& name = names[static_cast<std::size_t>(victim->file)];
        return fs::exists(wanted == status::kReading ? driver.thumbnail_file(name) : driver.library_file(name));
    });
    ASSERT_TRUE(caught) << driver.helper_output();
    ASSERT_TRUE(driver.kill_helper_of(*victim));
    driver.release_job_lock();
    ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();

    const std::string& killed = names[static_cast<std::size_t>(victim->file)];
    EXPECT_EQ(driver.ends().at(victim->file), ImportDriver::kKilled);
    EXPECT_FALSE(fs::exists(driver.library_file(killed)));
    EXPECT_FALSE(fs::exists(driver.thumbnail_file(killed)));
    const auto records = record_names(driver);
    EXPECT_EQ(std::count(records.begin(), records.end(), killed), 0);
    for (std::size_t file = 0; file < names.size(); ++file) {
        if (static_cast<int>(file) == victim->file)
            continue;
        EXPECT_EQ(driver.ends().at(static_cast<int>(file)), status::kImported) << names[file];
        EXPECT_TRUE(fs::exists(driver.library_file(names[file]))) << names[file];
        EXPECT_EQ(std::count(records.begin(), records.end(), names[file]), 1) << names[file];
    }
    EXPECT_TRUE(fs::is_empty(driver.moving_folder()));
}

TEST(HelperProtocol, AHelperKilledWhileReadingLeavesNothingOfItsFile)
{
    kill_a_helper_in(status::kReading);
}

TEST(HelperProtocol, AHelperKilledWhileWritingLeavesNothingAndTheOtherGoesOn)
{
    kill_a_helper_in(status::kWriting);
}

}
