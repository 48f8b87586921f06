#include "model/FileLocation.h"

#include "core/StringBinaryStream.h"
#include "framework/files/Volume.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

using movarn::core::StringBinaryStream;
using movarn::model::FileLocation;
using movarn::test::TempDir;

namespace {

// Volumes in a temporary folder: the startup volume at "root", and two
// disks that share the name "Disk", the later one mounted at "b".
class FileLocationTest : public ::testing::Test {
protected:
    FileLocationTest()
        : m_table({ { "Computer", native("root") }, { "Disk", native("a") }, { "Disk", native("b") } })
        , m_scope(fw::volume_table_in_use, m_table)
    {
        for (const char* volume : { "root", "a", "b" })
            std::filesystem::create_directories(native(volume));
    }

    // Creates a file (and its folders) and answers it.
    fw::FolderItem make_file(const std::string& relative)
    {
        const std::string path = m_dir.path() + "/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        movarn::test::write_file(path, "video");
        return fw::FolderItem(path);
    }

    std::string native(const std::string& relative) const { return m_dir.path() + "/" + relative; }

    TempDir m_dir;
    fw::FixedVolumeTable m_table;
    fw::ScopedOverride<const fw::VolumeTable> m_scope;
};

TEST_F(FileLocationTest, AliasFollowsAMovedFileAndRefreshesThePath)
{
    const fw::FolderItem file = make_file("a/Movies/clip.mov");
    FileLocation location(file);
    EXPECT_EQ(location.path, "Disk:Movies:clip.mov");
    ASSERT_FALSE(location.alias.is_nil());

    auto found = location.folderItem(false, 42);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->NativePath(), file.NativePath());
    EXPECT_FALSE(location.updated);   // nothing was stale

    std::filesystem::rename(native("a/Movies/clip.mov"), native("a/Movies/renamed.mov"));
    found = location.folderItem(false, 42);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->NativePath(), native("a/Movies/renamed.mov"));
    EXPECT_EQ(location.path, "Disk:Movies:renamed.mov");
    EXPECT_TRUE(location.updated);

    found = location.folderItem(false, 42);
    ASSERT_TRUE(found);
    EXPECT_FALSE(location.updated);
}

TEST_F(FileLocationTest, PathSearchGivesABareLocationItsAlias)
{
    make_file("b/clip.mov");
    FileLocation location;
    location.path = "Disk:clip.mov";

    EXPECT_FALSE(location.folderItem(false, 0));
    EXPECT_FALSE(location.updated);

    const auto found = location.folderItem(true, 0);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->NativePath(), native("b/clip.mov"));
    EXPECT_TRUE(location.updated);
    EXPECT_FALSE(location.alias.is_nil());
    EXPECT_EQ(location.path, "Disk:clip.mov");
}

TEST_F(FileLocationTest, FoldersAndTheStartupVolumeAreNotFiles)
{
    std::filesystem::create_directories(native("a/Movies"));
    FileLocation folder(fw::FolderItem(native("a/Movies")));
    EXPECT_FALSE(folder.folderItem(true, 42));
    EXPECT_TRUE(folder.folderItem(true, 0));

    FileLocation root(fw::FolderItem(native("root")));
    EXPECT_EQ(root.path, "Computer:");
    EXPECT_FALSE(root.folderItem(true, 0));
    FileLocation bare;
    bare.path = "Computer:";
    EXPECT_FALSE(bare.folderItem(true, 0));
}

TEST_F(FileLocationTest, VolumesOfTheSameNameAreTriedFromTheLast)
{
    make_file("a/only-a/clip.mov");
    make_file("a/both/clip.mov");
    make_file("b/both/clip.mov");

    EXPECT_EQ(FileLocation::find("Disk:both:clip.mov")->NativePath(), native("b/both/clip.mov"));
    EXPECT_EQ(FileLocation::find("Disk:only-a:clip.mov")->NativePath(), native("a/only-a/clip.mov"));
    EXPECT_FALSE(FileLocation::find("Disk:nowhere:clip.mov"));
    EXPECT_FALSE(FileLocation::find("Elsewhere:clip.mov"));

    m_table.set_volumes({ { "Computer", native("root") }, { "Disk", native("a") } });
    // The only volume of the name answers the path whether it exists or not.
    EXPECT_EQ(FileLocation::find("Disk:nowhere:clip.mov")->NativePath(), native("a/nowhere/clip.mov"));
}

TEST_F(FileLocationTest, HomeAndNetAreNeverSearched)
{
    m_table.set_volumes({ { "Computer", native("root") }, { "home", "/home" }, { "net", "/net" } });
    EXPECT_FALSE(FileLocation::find("home:someone"));
    EXPECT_FALSE(FileLocation::find("net:server"));
}

TEST_F(FileLocationTest, NameIsTheLastComponent)
{
    const std::pair<std::string, std::string> cases[] = {
        { "Disk:Movies:clip.mov", "clip.mov" },
        { "Disk:Movies:", "Movies" },
        { "Disk:", "Disk" },
        { "Disk", "Disk" },
        { "", "" },
        { "Disk:a/b.mov", "a:b.mov" },
    };
    for (const auto& [path, name] : cases) {
        FileLocation location;
        location.path = path;
        EXPECT_EQ(location.name(), name) << path;
    }
}

TEST_F(FileLocationTest, FromAPathGainsAnAliasOnlyForAnExistingItem)
{
    make_file("b/clip.mov");
    const FileLocation existing("Disk:clip.mov");
    EXPECT_FALSE(existing.alias.is_nil());
    const FileLocation missing("Disk:gone.mov");
    EXPECT_EQ(missing.path, "Disk:gone.mov");
    EXPECT_TRUE(missing.alias.is_nil());
}

TEST_F(FileLocationTest, SetFolderItem)
{
    FileLocation location(make_file("b/clip.mov"));
    location.setFolderItem(std::nullopt);
    EXPECT_EQ(location.path, "");
    EXPECT_TRUE(location.alias.is_nil());

    location.setFolderItem(fw::FolderItem(native("b/missing.mov")));
    EXPECT_EQ(location.path, "Disk:missing.mov");
    EXPECT_TRUE(location.alias.is_nil());
}

TEST_F(FileLocationTest, StoredFormRoundTrips)
{
    FileLocation bare;
    bare.path = "Disk:clip.mov";
    FileLocation with_alias(make_file("a/clip.mov"));

    const fw::FolderItem file(native("stored"));
    {
        StringBinaryStream out(file, StringBinaryStream::Create);
        bare.save(out);
        with_alias.save(out);
        out.close();
    }
    const std::string bytes = movarn::test::read_file(file.NativePath());
    // The bare location: the string "Disk:clip.mov" (16 + 13 bytes + 3 fill),
    // then a memory block of count 0.
    EXPECT_EQ(movarn::test::to_hex(bytes.substr(32, 4)), "00 00 00 00");

    StringBinaryStream in(bytes);
    FileLocation loaded;
    loaded.load(in);
    EXPECT_EQ(loaded.path, "Disk:clip.mov");
    EXPECT_TRUE(loaded.alias.is_nil());
    EXPECT_FALSE(loaded.updated);
    FileLocation loaded_alias;
    loaded_alias.load(in);
    EXPECT_EQ(loaded_alias.path, with_alias.path);
    EXPECT_TRUE(loaded_alias.alias.equal_bytes(with_alias.alias));
    EXPECT_FALSE(loaded_alias.updated);
}

}
