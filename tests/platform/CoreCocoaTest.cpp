#include "framework/base/ProgramContext.h"
#include "platform/cocoa/Core_Cocoa.h"

#include "framework/files/FolderItem.h"
#include "support/TestEnvironment.h"

#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Core_Cocoa = movarn::Core_Cocoa;
using movarn::test::TempDir;

namespace {

// The local path of a file URL, decoded by Qt.
std::string local_path_of(const std::string& url)
{
    return QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode).toLocalFile().toStdString();
}

}

TEST(CoreCocoa, InitializeRunsOnce)
{
    const fw::ScopedProgramContext context;
    EXPECT_FALSE(Core_Cocoa::state().initialized);
    Core_Cocoa::initialize();
    EXPECT_TRUE(Core_Cocoa::state().initialized);
    Core_Cocoa::initialize();
    EXPECT_TRUE(Core_Cocoa::state().initialized);
}

TEST(CoreCocoa, FileURLsEncodeTheirPathAndLeadBackToTheSameItem)
{
    struct Case {
        const char* name;
        const char* encoded;
    };
    const std::vector<Case> cases {
        { "plain.mov", "/plain.mov" },
        { "a b\xC3\xA9.mov", "/a%20b%C3%A9.mov" },
        { "50% #1?.mov", "/50%25%20%231%3F.mov" },
    };
    const TempDir dir;
    for (const auto& c : cases) {
        const fw::FolderItem item = dir.child(c.name);
        movarn::test::write_file(item.NativePath(), "x");
        const std::string url = Core_Cocoa::makeNSURL(item);
        EXPECT_TRUE(url.starts_with("file:///")) << url;
        EXPECT_TRUE(url.ends_with(c.encoded)) << url;
        const std::string path = local_path_of(url);
        EXPECT_EQ(std::filesystem::path(path), std::filesystem::canonical(item.NativePath())) << url;
        EXPECT_EQ(Core_Cocoa::makeFSRef(fw::FolderItem(path)), Core_Cocoa::makeFSRef(item)) << url;
    }
}

TEST(CoreCocoa, AFolderURLEndsWithASlash)
{
    const TempDir dir;
    fw::FolderItem folder = dir.child("Movies");
    ASSERT_TRUE(folder.CreateAsFolder());
    const std::string url = Core_Cocoa::makeNSURL(folder);
    EXPECT_TRUE(url.ends_with("/Movies/")) << url;
    EXPECT_EQ(Core_Cocoa::makeNSURL(fw::FolderItem("/")), "file:///");
}

TEST(CoreCocoa, AMissingItemHasNoReferenceAndNoURL)
{
    const TempDir dir;
    const fw::FolderItem missing = dir.child("gone.mov");
    EXPECT_FALSE(Core_Cocoa::makeFSRef(missing));
    EXPECT_EQ(Core_Cocoa::makeNSURL(missing), "");
    const fw::FolderItem present = dir.child("here.mov");
    movarn::test::write_file(present.NativePath(), "x");
    EXPECT_TRUE(Core_Cocoa::makeFSRef(present));
}
