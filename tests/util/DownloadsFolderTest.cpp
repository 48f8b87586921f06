#include "util/DownloadsFolder.h"

#include "framework/base/ProgramContext.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace movarn;

TEST(DownloadsFolder, IsTheUserDownloadFolderLookedUpOnce)
{
    const fw::ScopedProgramContext context;
    fw::FolderItem first("/");
    {
        test::ScopedHome home;
        std::filesystem::create_directories(home.dir().path() + "/config");
        test::write_file(home.dir().path() + "/config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Fetched\"\n");
        first = Variables::DownloadsFolder();
        EXPECT_EQ(first.NativePath(), home.dir().path() + "/Fetched");
    }
    // Kept for the run, even when the folder is gone.
    EXPECT_EQ(Variables::DownloadsFolder(), first);
}
