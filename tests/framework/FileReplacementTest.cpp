#include "framework/files/FileReplacement.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

using fw::FileReplacement;
using fw::FolderItem;
using movarn::test::read_file;
using movarn::test::TempDir;
using movarn::test::write_file;

namespace {

// Content counts as loadable when it starts with "good".
bool loads(const FolderItem& item)
{
    return read_file(item.NativePath()).rfind("good", 0) == 0;
}

fw::Result<void> write_text(const FolderItem& item, const std::string& text)
{
    write_file(item.NativePath(), text);
    return {};
}

struct Folder {
    TempDir dir;
    FolderItem file { dir.child("Settings") };
    FileReplacement replacement { file };

    void put(const char* name, const std::optional<std::string>& content) const
    {
        if (content)
            write_file(dir.path() + "/" + name, *content);
    }
    [[nodiscard]] bool has(const char* name) const { return dir.folder().TrueChild(name)->Exists(); }
    [[nodiscard]] std::string content() const { return read_file(file.NativePath()); }
};

}

TEST(FileReplacement, ReplacesTheFileAndLeavesNoLeftovers)
{
    Folder f;
    f.put("Settings", "good old");
    f.put("Settings (new)", "half-written");
    f.put("Settings (old)", "good older");
    FolderItem given("");
    ASSERT_TRUE(f.replacement.replace([&](const FolderItem& item) {
        given = item;
        EXPECT_FALSE(item.Exists()) << "a leftover (new) is deleted before writing";
        return write_text(item, "good new");
    }).ok());
    EXPECT_EQ(given.Name(), "Settings (new)");
    EXPECT_EQ(f.content(), "good new");
    EXPECT_FALSE(f.has("Settings (new)"));
    EXPECT_FALSE(f.has("Settings (old)"));
}

TEST(FileReplacement, FirstSaveCreatesTheFile)
{
    Folder f;
    ASSERT_TRUE(f.replacement.replace([](const FolderItem& item) { return write_text(item, "good"); }).ok());
    EXPECT_EQ(f.content(), "good");
}

TEST(FileReplacement, FailedWriteKeepsTheOldFile)
{
    Folder f;
    f.put("Settings", "good old");
    const fw::Result<void> result = f.replacement.replace([](const FolderItem& item) -> fw::Result<void> {
        write_file(item.NativePath(), "good but cut");
        return fw::Error { 28, "no space left" };
    });
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, 28);
    EXPECT_EQ(f.content(), "good old");
    EXPECT_FALSE(f.has("Settings (new)"));
}

TEST(FileReplacement, WriterExceptionKeepsTheOldFileAndPassesOn)
{
    Folder f;
    f.put("Settings", "good old");
    EXPECT_THROW((void)f.replacement.replace([](const FolderItem& item) -> fw::Result<void> {
        write_file(item.NativePath(), "partial");
        throw std::runtime_error("writer failed");
    }),
        std::runtime_error);
    EXPECT_EQ(f.content(), "good old");
    EXPECT_FALSE(f.has("Settings (new)"));
}

TEST(FileReplacement, FailedRenameKeepsWhatStandsAtTheName)
{
    Folder f;
    ASSERT_TRUE(f.file.CreateAsFolder());
    f.put("Settings/inside", "kept");
    const fw::Result<void> result = f.replacement.replace([](const FolderItem& item) { return write_text(item, "good"); });
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(read_file(f.dir.path() + "/Settings/inside"), "kept");
    EXPECT_FALSE(f.has("Settings (new)"));
}

TEST(FileReplacement, RecoversALeftoverBesideAMissingOrDamagedFile)
{
    using Source = FileReplacement::Source;
    struct Case {
        std::optional<std::string> file, fresh, old;
        std::optional<Source> source;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        { "good file", "good new", "good old", Source::File, "good file" },
        { std::nullopt, "good new", "good old", Source::NewLeftover, "good new" },
        { "damaged", "good new", std::nullopt, Source::NewLeftover, "good new" },
        { std::nullopt, "half-written", "good old", Source::OldLeftover, "good old" },
        { "damaged", std::nullopt, "good old", Source::OldLeftover, "good old" },
        { "damaged", "half-written", std::nullopt, std::nullopt, "damaged" },
        { std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        Folder f;
        f.put("Settings", c.file);
        f.put("Settings (new)", c.fresh);
        f.put("Settings (old)", c.old);
        std::string loaded;
        const auto source = f.replacement.recover([&](const FolderItem& item) {
            loaded = read_file(item.NativePath());
            return loads(item);
        });
        const std::string label = c.file.value_or("-") + " / " + c.fresh.value_or("-") + " / " + c.old.value_or("-");
        EXPECT_EQ(source, c.source) << label;
        EXPECT_EQ(f.file.Exists(), c.after.has_value()) << label;
        if (c.after) {
            EXPECT_EQ(f.content(), *c.after) << label;
            if (c.source) {
                EXPECT_EQ(loaded, *c.after) << label;
            }
        }
    }
}
