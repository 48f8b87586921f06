#include "core/ProgramFolder.h"
#include "import/filter/FilterTreeTest.h"
#include "import/filter/PathText.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/DatabaseStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using movarn::import::FileFilterFacts;

namespace {

constexpr std::int32_t kLibraryUpdate = 3;
constexpr double kDay = 86'400;

class FileTest : public movarn::test::FilterTreeTest {
protected:
    // Whether a file with these facts passes a filter of that one rule.
    bool passes(const std::string& rule_text, const FileFilterFacts& facts)
    {
        use_filter(2, { rule_text });
        FileFilterFacts copy = facts;
        return prepared.FileGoodForFileFilter(copy, kLibraryUpdate);
    }
    bool file_passes(const std::string& rule_text, const fw::FolderItem& file, bool known_depth)
    {
        use_filter(2, { rule_text });
        FileFilterFacts facts = facts_of(file, known_depth);
        return prepared.FileGoodForFileFilter(facts, kLibraryUpdate);
    }
};

TEST_F(FileTest, NamesDatesSizesAndFormats)
{
    const double d = 3'700'000'000;
    FileFilterFacts facts;
    const auto named = [&](const std::string& name) {
        facts.file_filter_file_name = name;
        return facts;
    };
    const auto dated = [&](double date) {
        facts.file_filter_file_date = date;
        return facts;
    };
    const auto sized = [&](double megabytes) {
        facts.file_filter_file_size = megabytes;
        return facts;
    };
    const auto typed = [&](std::int32_t format) {
        facts.file_filter_format_type = format;
        return facts;
    };
    const std::string day = std::to_string(static_cast<long long>(d));
    const std::string later = std::to_string(static_cast<long long>(d + 10 * kDay));
    struct Case {
        std::string rule;
        FileFilterFacts facts;
        bool passes;
    };
    const std::vector<Case> cases {
        { "1/1 TRAILER", named("my trailer.mov"), true },
        { "1/1 TRAILER", named("my film.mov"), false },
        { "1/2 trailer", named("My Trailer.mov"), false },
        { "1/5 My", named("my film.mov"), false },
        { "1/5 My", named("My film.mov"), true },
        { "1/6 .MOV", named("clip.mov"), false },
        { "1/6 .mov", named("clip.mov"), true },
        { "1/3 anything", named("clip.mov"), true },
        { "2/10 " + day, dated(d + kDay), false },
        { "2/10 " + day, dated(d + kDay + 1), true },
        { "2/9 " + day, dated(d), false },
        { "2/9 " + day, dated(d - 1), true },
        { "2/20 " + day + " " + later, dated(d), true },
        { "2/20 " + day + " " + later, dated(d + 11 * kDay), true },
        { "2/20 " + day + " " + later, dated(d + 11 * kDay + 1), false },
        { "2/20 " + day + " " + later, dated(d - 1), false },
        { "10/7 100", sized(100), false },
        { "10/7 100", sized(100.5), true },
        { "10/8 100", sized(100), false },
        { "10/20 10 20", sized(10), true },
        { "10/20 10 20", sized(20), true },
        { "10/20 10 20", sized(20.01), false },
        { "10/7 2 GB", sized(2049), true },
        { "10/7 2 GB", sized(2048), false },
        { "9/3 3", typed(3), true },
        { "9/3 3", typed(0), false },
        { "9/4 3", typed(0), true },
        { "9/4 3", typed(3), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(passes(c.rule, c.facts), c.passes) << c.rule << " for " << c.facts.file_filter_file_name
                                                     << " date " << c.facts.file_filter_file_date << " size "
                                                     << c.facts.file_filter_file_size;
}

TEST_F(FileTest, FactsOfAFile)
{
    const fw::FolderItem file = make_file("Data", "Movies/clip.mov", 3 * 1024 * 1024 / 2);
    const FileFilterFacts facts = FileFilterFacts::of_file(file);
    EXPECT_EQ(facts.file_filter_file_size, 1.5);
    EXPECT_EQ(facts.file_filter_file_date, file.CreationDate().TotalSeconds());
    EXPECT_EQ(facts.file_filter_file_name, "clip.mov");
    EXPECT_EQ(facts.file_filter_fs_ref, fw::FileReference::of(file));
    EXPECT_EQ(facts.file_filter_is_hidden, -1);
    EXPECT_EQ(facts.file_filter_hierarchy_depth, -2);
}

TEST_F(FileTest, HiddenAndSupportFolders)
{
    make_folder("Sys", "home/jo/Library");
    struct Case {
        const char* volume;
        const char* path;
        bool hidden;
        bool support_unknown_depth;
        bool support_known_depth;
    };
    const Case cases[] = {
        { "Data", "Movies/clip.mov", false, false, false },
        { "Data", "Movies/.clip.mov", false, false, false },
        { "Data", ".cache/clip.mov", true, false, false },
        { "Data", "Movies/.old/deeper/clip.mov", true, false, false },
        { "Data", "Big.app/Contents/clip.mov", false, true, true },
        { "Data", "Movies/clip.app", false, true, false },
        { "Data", "opt/clip.mov", false, false, false },
        { "Sys", "home/jo/Movies/clip.mov", false, false, false },
        { "Sys", "home/jo/Library/Caches/clip.mov", false, false, false },
        { "Sys", "opt/tool/clip.mov", false, true, true },
        { "Sys", "var/clip.mov", false, true, true },
        { "Sys", "home/jo/.cache/clip.mov", true, false, false },
        { "Sys", "clip.mov", false, false, false },
    };
    for (const Case& c : cases) {
        const fw::FolderItem file = make_file(c.volume, c.path);
        for (const bool known_depth : { false, true }) {
            const std::string what = std::string(c.volume) + ":" + c.path + (known_depth ? " at its depth" : " at -2");
            EXPECT_EQ(file_passes("13/3 hidden", file, known_depth), c.hidden) << what;
            EXPECT_EQ(file_passes("13/4 hidden", file, known_depth), !c.hidden) << what;
            const bool support = known_depth ? c.support_known_depth : c.support_unknown_depth;
            EXPECT_EQ(file_passes("13/3 support", file, known_depth), support) << what;
            EXPECT_EQ(file_passes("13/4 support", file, known_depth), !support) << what;
            EXPECT_TRUE(file_passes("13/1 hidden", file, known_depth)) << what;
        }
    }
}

TEST_F(FileTest, StatesAreWorkedOutOnceAndOnlyWhenNeeded)
{
    const fw::FolderItem file = make_file("Data", ".cache/clip.mov");
    use_filter(1, { "1/1 clip", "13/3 support" });
    FileFilterFacts facts = facts_of(file, false);
    EXPECT_TRUE(prepared.FileGoodForFileFilter(facts, kLibraryUpdate));
    EXPECT_EQ(facts.file_filter_is_support, -1) << "decided before the support rule";

    use_filter(2, { "13/3 hidden", "13/4 support" });
    facts = facts_of(file, false);
    EXPECT_TRUE(prepared.FileGoodForFileFilter(facts, kLibraryUpdate));
    EXPECT_EQ(facts.file_filter_is_hidden, 1);
    EXPECT_EQ(facts.file_filter_is_support, 0);

    // States already known are used as they are.
    facts = facts_of(file, false);
    facts.file_filter_is_hidden = 0;
    EXPECT_FALSE(prepared.FileGoodForFileFilter(facts, kLibraryUpdate));
}

TEST_F(FileTest, LocationRulesClimbToTheRuleFolder)
{
    make_folder("Data", "Movies");
    const std::string rule = "13/3 Data:Movies:";
    struct Case {
        const char* path;
        bool inside;
    };
    const Case cases[] = {
        { "Movies/clip.mov", true },
        { "Movies/1/2/3/4/5/clip.mov", true },
        { "top.mov", false },
        { "Other/clip.mov", false },
        { "Moviesque/clip.mov", false },
    };
    for (const Case& c : cases) {
        const fw::FolderItem file = make_file("Data", c.path);
        for (const bool known_depth : { false, true }) {
            EXPECT_EQ(file_passes(rule, file, known_depth), c.inside) << c.path << " known depth " << known_depth;
            EXPECT_EQ(file_passes("13/4 Data:Movies:", file, known_depth), !c.inside) << c.path;
        }
    }
    // A rule folder deeper than the file's folder is never found.
    make_folder("Data", "Movies/Kids");
    EXPECT_FALSE(file_passes("13/3 Data:Movies:Kids:", item("Data", "Movies/clip.mov"), true));
    // A folder missing when the batch was prepared.
    EXPECT_FALSE(file_passes("13/3 Data:Gone:", item("Data", "Movies/clip.mov"), false));
    EXPECT_TRUE(file_passes("13/4 Data:Gone:", item("Data", "Movies/clip.mov"), false));
    EXPECT_FALSE(file_passes("13/1 Data:Gone:", item("Data", "Movies/clip.mov"), false));
    EXPECT_TRUE(file_passes("13/1 Data:Movies:", item("Data", "top.mov"), false));

    // Files the folder walk met: their folders were judged there.
    use_filter(2, { "13/3 Data:Movies:", "13/3 hidden" });
    FileFilterFacts walked = facts_of(item("Data", "top.mov"), true);
    walked.file_filter_check_paths = false;
    EXPECT_TRUE(prepared.FileGoodForFileFilter(walked, kLibraryUpdate));
}

TEST_F(FileTest, LibraryRulesAskTheOtherLibrarysKnownFiles)
{
    // The other library's database holds one video of fingerprint 77.
    auto video = std::make_shared<movarn::model::MovieObject>();
    video->name = "known.mov";
    video->hash = 77;
    auto library_row = std::make_shared<movarn::model::MovieDatabase>(true);
    library_row->type = 3;
    auto trash = std::make_shared<movarn::model::MovieDatabase>(true);
    trash->type = 1;
    trash->IsTrash = true;
    rows() = { library_row, trash };
    library_row->itemMovs = { video };
    const std::string data = movarn::core::program_folder().NativePath() + "/Library Caches/Other/Data";
    std::filesystem::create_directories(data);
    {
        movarn::store::DatabaseStream out(fw::FolderItem(data + "/Movarn Library"), movarn::store::DatabaseStream::Create);
        out.save_database();
    }
    // The current library holds the file as well: its own rules never ask it.
    add_library("Other")->id = 1;
    globals().LibraryGlobalID = 2;

    FileFilterFacts known;
    known.file_filter_file_hash = 77;
    FileFilterFacts unknown;
    unknown.file_filter_file_hash = 78;
    struct Case {
        std::string rule;
        const FileFilterFacts& facts;
        bool passes;
    };
    const std::vector<Case> cases {
        { "15/3 1", known, true },
        { "15/4 1", known, false },
        { "15/3 1", unknown, false },
        { "15/4 1", unknown, true },
        { "15/3 0", known, false },   // the current library
        { "15/4 0", known, true },
        { "15/3 2", known, false },   // no such library
        { "15/3 -3", known, false },
        { "15/1 1", known, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(passes(c.rule, c.facts), c.passes) << c.rule << " for " << c.facts.file_filter_file_hash;
    use_filter(2, { "15/3 1" });
    FileFilterFacts once = known;
    (void)prepared.FileGoodForFileFilter(once, kLibraryUpdate);
    ASSERT_EQ(prepared.library_files.size(), 2u);
    EXPECT_FALSE(prepared.library_files[0]);
    ASSERT_TRUE(prepared.library_files[1]) << "kept for the batch";
    EXPECT_EQ(prepared.library_files[1]->hashes, std::vector<std::uint64_t> { 77 });
}

TEST_F(FileTest, GroupsAndTheirCounts)
{
    FileFilterFacts facts;
    const auto named = [&](const std::string& name) {
        facts.file_filter_file_name = name;
        return facts;
    };
    struct Case {
        std::int32_t any;
        std::vector<std::string> rules;
        std::string name;
        bool passes;
    };
    const std::vector<Case> cases {
        { 2, { "1/6 .mp4", "27/1 2", "1/1 a", "1/1 b" }, "c.mp4", false },
        { 2, { "1/6 .mp4", "27/1 2", "1/1 a", "1/1 b" }, "a.mp4", true },
        { 2, { "27/1 2", "1/1 a", "1/1 b", "1/6 .mov" }, "b.mp4", false },
        { 1, { "27/2 2", "1/1 a", "1/1 b", "1/6 .mov" }, "b.mp4", false },
        { 1, { "27/2 2", "1/1 a", "1/1 b", "1/6 .mov" }, "ab.mp4", true },
        { 1, { "27/2 1", "13/3 Data:Gone:" }, "x", false },
        { 1, { "27/1 1", "2/9 0" }, "x", false },
        { 1, {}, "x", false },
        { 2, {}, "x", true },
        { 0, { "1/1 x" }, "x", false },
    };
    for (const Case& c : cases) {
        use_filter(c.any, c.rules);
        FileFilterFacts copy = named(c.name);
        EXPECT_EQ(prepared.FileGoodForFileFilter(copy, kLibraryUpdate), c.passes)
            << ::testing::PrintToString(c.rules) << " any " << c.any << " for " << c.name;
    }
}

TEST_F(FileTest, AGroupCountingPastTheEndOfTheRulesEndsThere)
{
    // Rules changed after the batch was prepared for three main rules.
    use_filter(2, { "1/1 a", "1/1 b", "1/1 c" });
    current->file_filter->smartClass = { rule("27/2 9"), rule("1/1 b") };
    for (const auto& [name, passes] : { std::pair { "ab", true }, std::pair { "a", false } }) {
        FileFilterFacts facts;
        facts.file_filter_file_name = name;
        EXPECT_EQ(prepared.FileGoodForFileFilter(facts, kLibraryUpdate), passes) << name;
    }
}

TEST_F(FileTest, OnlyLibraryScansWithRulesOnAreJudged)
{
    FileFilterFacts facts;
    facts.file_filter_file_name = "clip.mov";
    use_filter(2, { "1/1 other" });
    for (const std::int32_t source : { 0, 1, 2, 4 })
        EXPECT_TRUE(prepared.FileGoodForFileFilter(facts, source)) << source;
    EXPECT_FALSE(prepared.FileGoodForFileFilter(facts, 5));
    current->file_filter->enable_rules = false;
    EXPECT_TRUE(prepared.FileGoodForFileFilter(facts, kLibraryUpdate));
    current->file_filter = nullptr;
    EXPECT_TRUE(prepared.FileGoodForFileFilter(facts, kLibraryUpdate));
}

class FolderTests : public movarn::test::FilterTreeTest {
protected:
    // The root test of a folder as the walk asks it.
    bool root_passes(const fw::FolderItem& folder, bool system_volume = false)
    {
        set_folder(folder);
        walk.file_filter_root_is_hidden = -1;
        walk.file_filter_root_is_support = -1;
        walk.file_filter_is_system_volume = system_volume;
        return walk.RootFolderGoodForFileFilter(prepared, kLibraryUpdate);
    }
    // The subfolder test, with the states the walk worked out.
    bool subfolder_passes(const fw::FolderItem& folder, bool hidden = false, bool support = false)
    {
        set_folder(folder);
        walk.file_filter_is_hidden = hidden;
        walk.file_filter_is_support = support;
        return walk.FolderGoodForFileFilter(prepared);
    }
    void set_folder(const fw::FolderItem& folder)
    {
        walk.file_filter_fs_ref = fw::FileReference::of(folder);
        walk.file_filter_current_depth = movarn::import::folder_depth(folder.AbsolutePath());
    }
};

TEST_F(FolderTests, OnlyLocationRulesJudgeFolders)
{
    const fw::FolderItem folder = make_folder("Data", "Movies");
    struct Case {
        std::int32_t any;
        std::vector<std::string> rules;
        bool passes;
    };
    const std::vector<Case> cases {
        { 2, { "1/1 nothing" }, true },
        { 1, { "1/1 nothing", "13/3 Data:Gone:" }, true },
        { 1, {}, false },
        { 2, {}, true },
        { 0, { "13/4 Data:Gone:" }, false },
        { 2, { "13/3 Data:Gone:" }, false },
        { 2, { "13/4 Data:Gone:" }, true },
        { 2, { "13/1 Data:Gone:" }, false },
        { 2, { "27/1 2", "13/3 Data:Gone:", "13/3 Data:Other:" }, false },
        { 1, { "27/1 1", "2/9 0" }, true },
    };
    for (const Case& c : cases) {
        use_filter(c.any, c.rules);
        EXPECT_EQ(root_passes(folder), c.passes) << ::testing::PrintToString(c.rules) << " any " << c.any;
        EXPECT_EQ(subfolder_passes(folder), c.passes) << ::testing::PrintToString(c.rules) << " any " << c.any;
    }

    // The root test lets everything through outside library scans with rules on.
    use_filter(2, { "13/3 Data:Gone:" });
    set_folder(folder);
    EXPECT_TRUE(walk.RootFolderGoodForFileFilter(prepared, 1));
    current->file_filter->enable_rules = false;
    EXPECT_TRUE(root_passes(folder));
    current->file_filter = nullptr;
    EXPECT_TRUE(root_passes(folder));
    EXPECT_TRUE(subfolder_passes(folder));
}

TEST_F(FolderTests, FoldersAreFoundByClimbing)
{
    for (const char* path : { "Movies/Kids/Cartoons", "Music", "Moviesque" })
        make_folder("Data", path);
    struct Case {
        const char* folder;
        bool root_in;   // crit 3: the rule's folder is the folder or above it
        bool subfolder_in;
    };
    const Case cases[] = {
        { "Movies", true, true },
        { "Movies/Kids/Cartoons", true, true },
        { "Music", false, false },
        { "Moviesque", false, false },
        { "", false, false },   // the volume's root lies above Movies
    };
    use_filter(2, { "13/3 Data:Movies:" });
    for (const Case& c : cases) {
        EXPECT_EQ(root_passes(item("Data", c.folder)), c.root_in) << c.folder;
        EXPECT_EQ(subfolder_passes(item("Data", c.folder)), c.subfolder_in) << c.folder;
    }
    use_filter(2, { "13/4 Data:Movies:" });
    for (const Case& c : cases) {
        EXPECT_EQ(root_passes(item("Data", c.folder)), !c.root_in) << c.folder;
        EXPECT_EQ(subfolder_passes(item("Data", c.folder)), !c.subfolder_in) << c.folder;
    }
}

TEST_F(FolderTests, HiddenAndSupportRoots)
{
    make_folder("Sys", "home/jo/Library/Caches");
    struct Case {
        const char* volume;
        const char* folder;
        bool hidden;
        bool support;
    };
    const Case cases[] = {
        { "Data", "", false, false },
        { "Data", "Movies", false, false },
        { "Data", ".cache/a/b", true, false },
        { "Data", "Tools/Movie.app", false, true },
        { "Data", "Tools/Movie.app/Contents/Resources", false, true },
        { "Data", "a/b/c/d/e/Movie.app", false, true },
        { "Data", "Tools/app", false, false },
        { "Data", "Tools/Movie.APP", false, false },
        { "Data", ".hidden.app/x", true, true },
        { "Data", "opt", false, false },
        { "Data", "Library", false, false },
        { "Sys", "opt", false, true },
        { "Sys", "opt/tool", false, true },
        { "Sys", "usr", false, true },
        { "Sys", "home", false, false },
        { "Sys", "home/jo", false, false },
        { "Sys", "home/jo/Library", false, false },
        { "Sys", "home/jo/Library/Caches", false, false },
        { "Sys", "", false, false },
    };
    for (const Case& c : cases) {
        const fw::FolderItem folder = make_folder(c.volume, c.folder);
        const bool system = std::string(c.volume) == "Sys";
        const std::string what = std::string(c.volume) + ":" + c.folder;
        use_filter(2, { "13/3 hidden" });
        EXPECT_EQ(root_passes(folder, system), c.hidden) << what;
        EXPECT_EQ(walk.file_filter_root_is_hidden, c.hidden ? 1 : 0) << what;
        EXPECT_EQ(walk.file_filter_root_is_support, -1) << what << ": no support rule was judged";
        use_filter(2, { "13/3 support" });
        EXPECT_EQ(root_passes(folder, system), c.support) << what;
        use_filter(2, { "13/4 support" });
        EXPECT_EQ(root_passes(folder, system), !c.support) << what;
    }

    // Under any a passing first rule decides before the hidden rule.
    use_filter(1, { "1/1 a", "13/3 hidden" });
    EXPECT_TRUE(root_passes(item("Data", "Movies")));
    EXPECT_EQ(walk.file_filter_root_is_hidden, -1);

    // The subfolder test takes the walk's states.
    use_filter(2, { "13/4 hidden", "13/4 support" });
    EXPECT_TRUE(subfolder_passes(item("Data", "Movies")));
    EXPECT_FALSE(subfolder_passes(item("Data", "Movies"), true, false));
    EXPECT_FALSE(subfolder_passes(item("Data", "Movies"), false, true));
}

TEST_F(FolderTests, SystemFoldersOfMacAndWindowsLayouts)
{
    volumes.set_volumes({ { "Mac", root("Data") } });
    make_folder("Mac", "System");
    make_folder("Mac", "Users/jo/Library/Caches");
    make_folder("Mac", "Users/jo/Movies/Library");
    make_folder("Mac", "library");
    const std::vector<std::pair<const char*, bool>> mac {
        { "Library", true }, { "library", false }, { "Applications", true }, { "Users", false },
        { "Users/jo/Library", true }, { "Users/jo/Library/Caches", true }, { "Users/jo/Movies/Library", false },
        { "Users/jo/Movies", false },
    };
    use_filter(2, { "13/3 support" });
    for (const auto& [folder, support] : mac)
        EXPECT_EQ(root_passes(make_folder("Mac", folder), true), support) << "Mac " << folder;

    make_folder("Mac", "Windows");
    const std::vector<std::pair<const char*, bool>> windows {
        { "Program Files", true }, { "Windows", true }, { "Users", false }, { "Documents and Settings", false },
    };
    for (const auto& [folder, support] : windows)
        EXPECT_EQ(root_passes(make_folder("Mac", folder), true), support) << "Windows " << folder;
}

}
