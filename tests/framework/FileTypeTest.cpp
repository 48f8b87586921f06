#include "framework/files/FileType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fw::FileType;
using fw::FileTypeSet;

TEST(FileType, ExtensionListTakesTheTextAfterTheLastDotOfEachPiece)
{
    struct Case { const char* extensions; std::vector<std::string> list; };
    const Case cases[] = {
        { ".avi;.vfw", { "avi", "vfw" } },
        { ".mts;.m2ts", { "mts", "m2ts" } },
        { ".tar.gz;.tgz", { "gz", "tgz" } },
        { "", {} },
        { ".avi;;.", { "avi" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileType("T", c.extensions, "", "").extension_list(), c.list) << c.extensions;
}

TEST(FileType, MatchesANameByItsLastExtensionInEitherCase)
{
    const FileType avi("AVI File", ".avi;.vfw", "VfW ", "????");
    struct Case { const char* name; bool matches; };
    const Case cases[] = {
        { "clip.avi", true },
        { "Clip.AVI", true },
        { "old.VfW", true },
        { "clip.avi.txt", false },
        { "clip.", false },
        { "avi", false },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(avi.matches_name(c.name), c.matches) << c.name;
}

TEST(FileType, RegistersOnce)
{
    FileTypeSet registry;
    FileType mov("QuickTime Movie", ".mov", "MooV", "????");
    EXPECT_FALSE(mov.registered());
    mov.Register(registry);
    mov.Register(registry);
    EXPECT_TRUE(mov.registered());
    ASSERT_EQ(registry.Count(), 1u);
    EXPECT_EQ(registry[0].Name, "QuickTime Movie");
}

TEST(FileTypeSet, FindsTheFirstTypeThatTakesAName)
{
    FileTypeSet set;
    set.Append(FileType("Windows Media File", ".wmv;.wma", "ASF_", "????"));
    set.Append(FileType("Audio", ".wma;.mp3", "", ""));
    ASSERT_NE(set.type_for_name("song.WMA"), nullptr);
    EXPECT_EQ(set.type_for_name("song.WMA")->Name, "Windows Media File");
    EXPECT_EQ(set.type_for_name("song.mp3")->Name, "Audio");
    EXPECT_EQ(set.type_for_name("notes.txt"), nullptr);
}
