#include "framework/files/SpecialFolder.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace SpecialFolder = fw::SpecialFolder;

TEST(SpecialFolder, FollowsTheXdgFolders)
{
    movarn::test::ScopedHome home;
    const std::string root = home.dir().path();
    EXPECT_EQ(SpecialFolder::ApplicationSupport().NativePath(), root + "/data");
    EXPECT_EQ(SpecialFolder::Temporary().NativePath(), root + "/tmp");
    EXPECT_EQ(SpecialFolder::Movies().NativePath(), root + "/Videos") << "usual name without user-dirs.dirs";

    EXPECT_EQ(SpecialFolder::Music().NativePath(), root + "/Music");
    EXPECT_EQ(SpecialFolder::Pictures().NativePath(), root + "/Pictures");

    movarn::test::write_file(root + "/config/user-dirs.dirs",
        "# written by xdg-user-dirs-update\nXDG_VIDEOS_DIR=\"$HOME/Filme\"\nXDG_DOWNLOAD_DIR=\"/srv/downloads\"\n"
        "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(SpecialFolder::Movies().NativePath(), root + "/Filme");
    EXPECT_EQ(SpecialFolder::Music().NativePath(), root + "/Musik");
    EXPECT_EQ(SpecialFolder::Pictures().NativePath(), root + "/Bilder");
    EXPECT_EQ(SpecialFolder::Downloads().NativePath(), "/srv/downloads");
    EXPECT_EQ(SpecialFolder::Desktop().NativePath(), root + "/Desktop");
}
