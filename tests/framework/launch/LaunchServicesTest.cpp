#include "framework/launch/LaunchServices.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using movarn::test::ScopedHome;
using movarn::test::write_file;

namespace {

// A home with one application, "Test Player", that opens MP4 videos and
// web addresses by running /bin/true, and is the user's choice for both.
class LaunchServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string applications = m_home.data_home() + "/applications";
        std::filesystem::create_directories(applications);
        write_file(applications + "/movarn-test-player.desktop",
            "[Desktop Entry]\nType=Application\nName=Test Player\nIcon=test-player\n"
            "Exec=/bin/true %U\nMimeType=video/mp4;x-scheme-handler/http;\n");
        // The index that update-desktop-database keeps beside the entries.
        write_file(applications + "/mimeinfo.cache", "[MIME Cache]\nvideo/mp4=movarn-test-player.desktop;\n");
        write_file(m_home.dir().path() + "/config/mimeapps.list",
            "[Default Applications]\nvideo/mp4=movarn-test-player.desktop\n"
            "x-scheme-handler/http=movarn-test-player.desktop\n");
    }

    ScopedHome m_home;
};

const fw::ApplicationInfo kTestPlayer { "movarn-test-player.desktop", "Test Player", "test-player" };

}

TEST_F(LaunchServices, ContentTypeComesFromTheNameAndTheBytes)
{
    write_file(m_home.dir().path() + "/clip.mp4", std::string("\0\0\0\x18" "ftypmp42", 12));
    write_file(m_home.dir().path() + "/notes.txt", "hello");
    EXPECT_EQ(fw::launch_services().content_type_of(m_home.dir().child("clip.mp4")), "video/mp4");
    EXPECT_EQ(fw::launch_services().content_type_of(m_home.dir().child("notes.txt")), "text/plain");
    EXPECT_EQ(fw::launch_services().content_type_of(m_home.dir().child("missing.mov")), "application/octet-stream");
}

TEST_F(LaunchServices, IconNamesGoFromSpecificToGeneric)
{
    const auto names = fw::launch_services().icon_names_for("video/mp4");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "video-mp4");
    EXPECT_NE(std::find(names.begin(), names.end(), "video-x-generic"), names.end());
}

TEST_F(LaunchServices, ApplicationsForATypeComeFromTheMimeAssociations)
{
    const auto applications = fw::launch_services().applications_for("video/mp4");
    ASSERT_FALSE(applications.empty());
    EXPECT_EQ(applications.front(), kTestPlayer);
    EXPECT_EQ(fw::launch_services().default_application_for("video/mp4"), kTestPlayer);
    EXPECT_EQ(fw::launch_services().default_application_for("video/x-movarn-nothing-opens-this"), std::nullopt);
}

TEST_F(LaunchServices, OpensFilesAndAddressesWithTheChosenApplication)
{
    EXPECT_TRUE(fw::launch_services().open_with(kTestPlayer, { m_home.dir().child("clip.mp4") }));
    EXPECT_FALSE(fw::launch_services().open_with({ "movarn-no-such-application.desktop", "None", "" }, {}));
    EXPECT_TRUE(fw::launch_services().ShowURL("http://example.com/"));
}

TEST_F(LaunchServices, LaunchStartsAProgramWithoutAShell)
{
    EXPECT_TRUE(fw::launch_services().Launch(fw::FolderItem("/bin/true")));
    EXPECT_FALSE(fw::launch_services().Launch(m_home.dir().child("no such program; true")));
}
