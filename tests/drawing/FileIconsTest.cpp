#include "drawing/FileIcons.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "support/FakeLaunchServices.h"
#include "support/gui/ScopedIconTheme.h"

#include <gtest/gtest.h>

using namespace movarn;

TEST(FileIcons, IconOfTheFilesTypeFromTheTheme)
{
    test::ScopedIconTheme theme;
    test::FakeLaunchServices services;
    const fw::ScopedOverride installed(fw::launch_services_in_use, services);
    services.content_types["/videos/clip.mp4"] = "video/mp4";
    services.content_types["/videos/clip.xyz"] = "application/x-xyz";
    services.icon_names["video/mp4"] = { "video-mp4", "video-x-generic" };
    services.icon_names["application/x-xyz"] = { "application-x-xyz" };

    const fw::Picture icon = Variables::GetFolderItemIcon32(fw::FolderItem("/videos/clip.mp4"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    EXPECT_EQ(icon.Opacity(16, 2), 0) << "the transparent half is masked";
    EXPECT_EQ(icon.Opacity(16, 30), 255);
    EXPECT_FALSE(Variables::GetFolderItemIcon32(fw::FolderItem("/videos/clip.xyz")));
}
