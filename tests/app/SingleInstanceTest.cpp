#include "app/AppFixture.h"
#include "app/InstanceClaim.h"
#include "app/OpenDocument_LibraryClass.h"
#include "app/ProgramProcess.h"
#include "framework/gui/SingleInstance.h"
#include "support/EventLoop.h"
#include "support/gui/FakeDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace movarn;
using movarn::test::AppFixture;
using movarn::test::Program;

namespace {

class SingleInstance : public AppFixture {
protected:
    // This test's process takes the program, as a first start does.
    void take_the_program()
    {
        char name[] = "movarn";
        char* argv[] = { name, nullptr };
        claim = app::claim_program_instance(1, argv);
        ASSERT_FALSE(claim.exit_status);
        ASSERT_TRUE(claim.instance);
        claim.instance->accept_messages();
    }

    [[nodiscard]] std::string work() const { return home.dir().path() + "/work"; }

    app::InstanceClaim claim;
};

}

TEST_F(SingleInstance, ALaterStartHandsOverItsFilesMadeAbsoluteAndEnds)
{
    take_the_program();
    Program later(work(), { "a.mov", "clips/b.mkv" });
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return !later.running() && !app::opened_documents().items.empty(); }));
    EXPECT_EQ(later.exit_code(), 0) << later.output();
    EXPECT_EQ(app::opened_documents().items,
        (std::vector<fw::FolderItem> { fw::FolderItem(work() + "/a.mov"), fw::FolderItem(work() + "/clips/b.mkv") }));
}

TEST_F(SingleInstance, FilesHandedOverDuringAnImportAreDroppedWithABeep)
{
    take_the_program();
    imports->is_running = true;
    auto& desktop = movarn::test::gui_test_desktop();
    const int beeps = desktop.beeps;
    Program later(work(), { "a.mov" });
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return !later.running() && desktop.beeps > beeps; }));
    EXPECT_EQ(later.exit_code(), 0);
    EXPECT_EQ(desktop.beeps, beeps + 1);
    EXPECT_TRUE(app::opened_documents().items.empty());
}

TEST_F(SingleInstance, AStartAfterTheRunningProgramWasKilledTakesOver)
{
    Program first(work(), {});
    const fw::FolderItem lock = app::instance_lock_file();
    // The first start answers once its loop runs. One answer is enough: the
    // check is not asked again while the first opens its main window.
    bool answered = false;
    ASSERT_TRUE(movarn::test::run_loop_until([&] {
        answered = answered
            || fw::SingleInstance::claim(lock, {}, std::chrono::milliseconds(200)).outcome == fw::SingleInstance::Outcome::HandedOver;
        return answered;
    })) << first.output();
    first.kill();
    take_the_program();
}
