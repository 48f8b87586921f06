#include "core/ProgramFolder.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "library/LoadedMovieFormats.h"
#include "store/ChunkBytes.h"
#include "store/FileFilterStream.h"
#include "store/FileFilters.h"
#include "store/LibraryList.h"
#include "store/LibraryListFile.h"
#include "store/Settings.h"
#include "store/fakes/LibraryStoreTest.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"
#include "util/DownloadsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using movarn::library::FileFilter;
using movarn::library::LibraryClass;
using movarn::model::FileLocation;
using movarn::model::SmartDataClass;
using movarn::store::FileFilterStream;
namespace watch_mode = movarn::library::watch_mode;
namespace Variables = movarn::Variables;
using namespace movarn::test::chunk_bytes;

namespace {

// A rule as a short text for comparing lists: "13/4 hidden", "9/3 #1",
// "15/4 #2 @1", "27/1 #2".
std::string describe(const SmartDataClass& rule)
{
    std::string text = std::to_string(rule.act) + "/" + std::to_string(rule.crit);
    if (!rule.dat.empty())
        text += " " + rule.dat;
    if (rule.act == 9 || rule.act == 27 || rule.act == 15)
        text += " #" + std::to_string(static_cast<int>(rule.num));
    if (rule.act == 15)
        text += " @" + std::to_string(static_cast<int>(rule.num2));
    return text;
}

std::vector<std::string> described(const FileFilter& filter)
{
    std::vector<std::string> texts;
    for (const SmartDataClass& rule : filter.smartClass)
        texts.push_back(describe(rule));
    return texts;
}

SmartDataClass name_rule(const std::string& text)
{
    SmartDataClass made;
    made.act = 1;
    made.crit = 1;
    made.dat = text;
    return made;
}

class FileFilters : public movarn::test::LibraryStoreTest {
protected:
    FileFilters() { globals().LibraryData_format_enabled.assign(19, true); }

    // A library whose Data folder exists, taking every format.
    std::shared_ptr<LibraryClass> library_with_folder(const std::string& name)
    {
        auto library = add_library(name);
        library->id = static_cast<std::int32_t>(globals().LibraryData.size()) - 1;
        library->format_enabled.assign(19, true);
        std::filesystem::create_directories(data_folder(name));
        return library;
    }
    static std::string data_folder(const std::string& name)
    {
        return movarn::core::program_folder().NativePath() + "/Library Caches/" + name + "/Data";
    }
    static std::string filter_path(const std::string& name) { return data_folder(name) + "/File Filter"; }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    static void store_filter(const std::string& name, const FileFilter& filter)
    {
        FileFilterStream out(fw::FolderItem(filter_path(name)), FileFilterStream::Create);
        out.save_filter(filter);
    }

    movarn::test::LoadedMovieFormats formats;
};

TEST_F(FileFilters, LoadingFollowsTheWatchMode)
{
    const auto library = library_with_folder("Videos");
    FileFilter stored;
    stored.smartAny = 1;
    stored.enable_rules = true;
    stored.smartClass = { name_rule("from the file") };
    store_filter("Videos", stored);

    // 'rule': the file; then what is held stays, even when the file changes.
    library->update = watch_mode::rule;
    Variables::LoadFileFilter(*library, false);
    ASSERT_TRUE(library->file_filter);
    EXPECT_EQ(described(*library->file_filter), std::vector<std::string> { "1/1 from the file" });
    const auto held = library->file_filter;
    store_filter("Videos", FileFilter {});
    Variables::LoadFileFilter(*library, false);
    EXPECT_EQ(library->file_filter, held);

    // Another mode replaces it with a temporary filter; back in 'rule' the
    // file is read again.
    library->update = watch_mode::dupe;
    Variables::LoadFileFilter(*library, false);
    EXPECT_TRUE(library->file_filter->temporary);
    library->update = watch_mode::rule;
    Variables::LoadFileFilter(*library, false);
    EXPECT_FALSE(library->file_filter->temporary);
    EXPECT_TRUE(library->file_filter->smartClass.empty()) << "the file as it is now";

    // The defaults never read the file.
    Variables::LoadFileFilter(*library, true);
    EXPECT_EQ(described(*library->file_filter), (std::vector<std::string> { "13/4 hidden", "13/4 support" }));
}

TEST_F(FileFilters, WithoutAReadableFileTheRuleModeGetsTheDefaults)
{
    const auto library = library_with_folder("Videos");
    library->update = watch_mode::rule;
    for (const std::string& file : { std::string(), std::string("not a filter"), chunk("fifi", 1, chunk("fida", 1, "")).substr(0, 20) }) {
        std::filesystem::remove(filter_path("Videos"));
        if (!file.empty())
            movarn::test::write_file(filter_path("Videos"), file);
        library->file_filter = nullptr;
        Variables::LoadFileFilter(*library, false);
        ASSERT_TRUE(library->file_filter);
        const FileFilter& filter = *library->file_filter;
        EXPECT_EQ(described(filter), (std::vector<std::string> { "13/4 hidden", "13/4 support" }));
        EXPECT_EQ(filter.smartAny, 2);
        EXPECT_TRUE(filter.enable_rules);
        EXPECT_TRUE(filter.ignore_duplicates);
        EXPECT_TRUE(filter.ignore_removed);
        EXPECT_TRUE(filter.default_settings);
        EXPECT_FALSE(filter.temporary);
    }
    EXPECT_FALSE(exists(filter_path("Videos") + " (new)"));
}

TEST_F(FileFilters, DefaultRulesHoldANarrowFormatChoice)
{
    // Positions of the format list by code: a video entry each, and audio
    // entries (14 to 18) for the codes 1, 2, 3, 9 and 10.
    const auto positions_of = [](const std::vector<int>& codes) {
        std::vector<bool> enabled(19, false);
        for (std::size_t i = 0; i < 19; ++i) {
            for (const int code : codes)
                enabled[i] = enabled[i] || Variables::movie_formats[i].type == code;
        }
        return enabled;
    };
    struct Case {
        std::vector<int> codes;
        std::vector<std::string> format_rules;
        bool default_settings;
    };
    const std::vector<Case> cases {
        { { 1 }, { "9/3 #1" }, false },
        { { 1, 4 }, { "27/1 #2", "9/3 #1", "9/3 #4" }, false },
        { { 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 14 }, { "9/4 #5", "9/4 #12" }, false },
        { { 1, 2, 3, 4, 5, 6, 7 }, {}, true },
        { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 }, {}, true },
        { {}, {}, true },
    };
    for (const Case& c : cases) {
        const auto library = library_with_folder("Case " + std::to_string(&c - cases.data()));
        library->format_enabled = positions_of(c.codes);
        Variables::LoadFileFilter(*library, true);
        std::vector<std::string> expected { "13/4 hidden", "13/4 support" };
        expected.insert(expected.end(), c.format_rules.begin(), c.format_rules.end());
        EXPECT_EQ(described(*library->file_filter), expected) << c.codes.size() << " codes";
        EXPECT_EQ(library->file_filter->default_settings, c.default_settings) << c.codes.size() << " codes";
        EXPECT_TRUE(library->format_custom);
        EXPECT_EQ(library->format_enabled, std::vector<bool>(19, true)) << "the choice is opened up";
    }

    // A library without a choice of its own takes the program-wide one.
    const auto shared = library_with_folder("Shared");
    shared->format_custom = false;
    globals().LibraryData_format_enabled = positions_of({ 4 });
    Variables::LoadFileFilter(*shared, true);
    EXPECT_EQ(described(*shared->file_filter).back(), "9/3 #4");
    EXPECT_TRUE(shared->format_custom);
}

TEST_F(FileFilters, TemporaryFiltersHoldTheWatchSettings)
{
    library_with_folder("First");
    const auto library = library_with_folder("Videos");
    library_with_folder("Last");
    const FileLocation kept(home_item("kept"));
    const FileLocation skipped(home_item("skipped"));
    Variables::settings().PrivateFolders = { FileLocation(home_item("private")) };
    library->check_locations = { skipped, kept };
    library->check_these = { false, true };
    library->ignore_locations = { kept, skipped };
    library->ignore_these = { true, false };
    library->ignore_libraries = true;
    const std::string downloads = FileLocation(Variables::DownloadsFolder()).path;

    struct Case {
        std::uint32_t mode;
        bool switches;   // check_downloads, ignore_hidden and ignore_private
        std::int32_t any;
        std::vector<std::string> rules;
    };
    const std::vector<Case> cases {
        { watch_mode::here, true, 1, { "13/3 " + downloads, "13/3 " + kept.path } },
        { watch_mode::here, false, 1, { "13/3 " + kept.path } },
        { watch_mode::evry, true, 2,
            { "13/4 support", "13/4 hidden", "13/4 " + FileLocation(home_item("private")).path, "15/4 #0 @0", "15/4 #2 @2",
                "13/4 " + kept.path } },
        { watch_mode::evry, false, 2, { "13/4 support", "15/4 #0 @0", "15/4 #2 @2", "13/4 " + kept.path } },
        { watch_mode::dupe, true, 2, { "13/4 hidden", "13/4 support" } },
        { movarn::core::four_char_code("what"), true, 0, {} },
    };
    for (const Case& c : cases) {
        library->update = c.mode;
        library->check_downloads = library->ignore_hidden = library->ignore_private = c.switches;
        Variables::LoadFileFilter(*library, false);
        ASSERT_TRUE(library->file_filter);
        const FileFilter& filter = *library->file_filter;
        EXPECT_TRUE(filter.temporary);
        EXPECT_TRUE(filter.enable_rules);
        EXPECT_EQ(filter.smartAny, c.any) << movarn::core::four_char_text(c.mode);
        EXPECT_EQ(described(filter), c.rules) << movarn::core::four_char_text(c.mode);
    }

    // Location rules carry the places' alias records.
    library->update = watch_mode::here;
    std::filesystem::create_directories(home_item("kept").NativePath());
    library->check_locations = { FileLocation(home_item("kept")) };
    library->check_these = { true };
    library->check_downloads = false;
    Variables::LoadFileFilter(*library, false);
    EXPECT_FALSE(library->file_filter->smartClass.front().alias.is_nil());
}

TEST_F(FileFilters, SavedFiltersLoadBack)
{
    const auto library = library_with_folder("Videos");
    library->update = watch_mode::rule;
    library->file_filter = std::make_shared<FileFilter>();
    library->file_filter->smartClass = { name_rule("saved") };
    library->file_filter->smartAny = 1;
    Variables::SaveFileFilter(*library);
    EXPECT_FALSE(exists(filter_path("Videos") + " (new)"));

    library->file_filter = nullptr;
    Variables::LoadFileFilter(*library, false);
    EXPECT_EQ(described(*library->file_filter), std::vector<std::string> { "1/1 saved" });
    EXPECT_EQ(library->file_filter->smartAny, 1);
}

TEST_F(FileFilters, NothingIsSavedWhileCrashingOrForATemporaryFilter)
{
    const auto library = library_with_folder("Videos");
    for (const bool crashing : { true, false }) {
        application->is_crashing = crashing;
        library->file_filter = std::make_shared<FileFilter>();
        library->file_filter->temporary = !crashing;
        Variables::SaveFileFilter(*library);
        EXPECT_FALSE(exists(filter_path("Videos"))) << "crashing " << crashing;
        EXPECT_FALSE(exists(filter_path("Videos") + " (new)"));
    }
    // No filter, or no Data folder: nothing either.
    application->is_crashing = false;
    library->file_filter = nullptr;
    Variables::SaveFileFilter(*library);
    const auto homeless = add_library("Homeless");
    homeless->file_filter = std::make_shared<FileFilter>();
    Variables::SaveFileFilter(*homeless);
    EXPECT_FALSE(exists(filter_path("Videos")));
    EXPECT_FALSE(exists(data_folder("Homeless")));
}

TEST_F(FileFilters, ASaveThatFailsLeavesTheOldFile)
{
    const auto library = library_with_folder("Videos");
    library->file_filter = std::make_shared<FileFilter>();
    library->file_filter->smartClass = { name_rule("old") };
    Variables::SaveFileFilter(*library);
    const std::string old = movarn::test::read_file(filter_path("Videos"));

    library->file_filter->smartClass.assign(200, name_rule("a new rule that does not fit"));
    {
        const movarn::test::FileSizeLimit full_disk(old.size() + 64);
        Variables::SaveFileFilter(*library);
    }
    EXPECT_EQ(movarn::test::read_file(filter_path("Videos")), old);
    EXPECT_FALSE(exists(filter_path("Videos") + " (new)"));
}

TEST_F(FileFilters, LibraryReferencesFollowTheListOfLibraries)
{
    const auto first = library_with_folder("First");
    library_with_folder("Second");
    const auto third = library_with_folder("Third");
    SmartDataClass on_third;
    on_third.act = 15;
    on_third.crit = 4;
    on_third.num = third->id;
    on_third.num2 = 2;
    FileFilter filter;
    filter.smartClass = { on_third };
    store_filter("First", filter);
    globals().LibraryGlobalID = 3;

    // The second library goes: the third now stands at position 1.
    globals().LibraryData.erase(globals().LibraryData.begin() + 1);
    Variables::UpdateFileFilters(true);
    FileFilter read;
    FileFilterStream in(fw::FolderItem(filter_path("First")), FileFilterStream::Read);
    ASSERT_TRUE(in.load_filter(read, nullptr));
    EXPECT_EQ(read.smartClass.front().num2, 1);
    EXPECT_EQ(read.smartClass.front().num, 2);

    // At the next start the ids are the positions.
    first->id = 0;
    third->id = 1;
    Variables::UpdateFileFilters(false);
    FileFilterStream again(fw::FolderItem(filter_path("First")), FileFilterStream::Read);
    ASSERT_TRUE(again.load_filter(read, nullptr));
    EXPECT_EQ(read.smartClass.front().num, 1);
}

TEST_F(FileFilters, OlderListsGetTheirRemovedFilesFromTheFileFilter)
{
    const auto library = library_with_folder("Videos");
    library->update = watch_mode::here;
    const std::string removed = chunk("rmit", 0, i32(0) + u64(123) + i16(0));
    movarn::test::write_file(filter_path("Videos"),
        chunk("fifi", 2, chunk("fida", 1, chunk("spca", 0, "")) + removed));
    const auto unchanged = library_with_folder("Newer");

    movarn::store::LibraryList list;
    list.LibraryData = globals().LibraryData;
    list.LibraryGlobalID = 2;
    list.removed_files_in_file_filter = { library };
    movarn::store::apply_library_list(list);

    EXPECT_EQ(library->removed_files.hashes, std::vector<std::uint64_t> { 123 });
    EXPECT_EQ(library->update, watch_mode::here);
    ASSERT_TRUE(library->file_filter);
    EXPECT_FALSE(library->file_filter->temporary);
    EXPECT_FALSE(unchanged->file_filter);
}

}
