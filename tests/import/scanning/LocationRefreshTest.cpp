#include "FakeSearchIndex.h"
#include "ImportBatchTest.h"
#include "import/scanning/LocationRefresh.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace movarn;

namespace {

class LocationRefresh : public test::ImportBatchTest {
protected:
    // A video whose one location is the file (which may be moved or
    // removed afterwards).
    static std::shared_ptr<model::MovieObject> video_at(const fw::FolderItem& file, const std::string& url = {})
    {
        auto movie = std::make_shared<model::MovieObject>();
        movie->name = file.Name();
        movie->url = url;
        movie->locations.emplace_back(file);
        return movie;
    }

    // The library row, the Other row, a smart playlist per rule set, then the Trash.
    void use_rows(std::vector<std::shared_ptr<model::MovieObject>> library, std::vector<std::shared_ptr<model::MovieObject>> trash,
        std::vector<std::shared_ptr<model::MovieDatabase>> playlists = {})
    {
        auto library_row = std::make_shared<model::MovieDatabase>(true);
        library_row->itemMovs = std::move(library);
        auto other = std::make_shared<model::MovieDatabase>(false);
        auto trash_row = std::make_shared<model::MovieDatabase>(true);
        trash_row->IsTrash = true;
        trash_row->itemMovs = std::move(trash);
        auto& rows = Variables::state().MovieData;
        rows = { library_row, other };
        rows.insert(rows.end(), playlists.begin(), playlists.end());
        rows.push_back(trash_row);
        Variables::state().UnsupportedFolder = other;
    }

    static std::shared_ptr<model::MovieDatabase> smart_playlist(const fw::FolderItem& folder, bool enabled, std::int32_t crit = 1)
    {
        auto row = std::make_shared<model::MovieDatabase>(false);
        row->type = 2;
        row->smart_enable_rules = enabled;
        model::SmartDataClass rule;
        rule.act = 13;
        rule.crit = crit;
        const model::FileLocation location(folder);
        rule.dat = location.path;
        rule.alias = location.alias;
        row->smartClass.push_back(rule);
        return row;
    }

    static void move(const fw::FolderItem& from, const fw::FolderItem& to)
    {
        std::filesystem::rename(from.NativePath(), to.NativePath());
    }

    // Runs a request of that source for the folder "indexed", which the
    // index covers and reports those files of; answers the pending paths.
    std::vector<std::string> request(std::int32_t source, const std::vector<fw::FolderItem>& reported)
    {
        auto index = std::make_shared<test::FakeSearchIndex>();
        index->covered = item("Data", "indexed").NativePath();
        for (const fw::FolderItem& file : reported)
            index->results.push_back({ file.NativePath(), file.Name(), 30'000, 1 });
        manager->file_processor->search_index = index;
        manager->import_items({ item("Data", "indexed") }, source);
        test::run_workers_to_the_end(*manager, clock);
        std::vector<std::string> paths;
        for (const auto& node : manager->pending)
            paths.push_back(node.slot.path);
        return paths;
    }
};

TEST_F(LocationRefresh, MarksEachVideoFoundOrMissingAndCollectsTheFoundFiles)
{
    const auto here = video_at(video("v/here.mov", 30'000, 'h'));
    const auto gone = video_at(video("v/gone.mov", 30'000, 'g'));
    const auto moved = video_at(video("v/moved.mov", 30'000, 'm'));
    const auto online = video_at(video("v/online.mov", 30'000, 'o'), "https://example.org/clip");
    const auto trashed = video_at(video("t/trashed.mov", 30'000, 't'));
    std::filesystem::remove(item("Data", "v/gone.mov").NativePath());
    move(item("Data", "v/moved.mov"), item("Data", "v/renamed.mov"));
    gone->found = true;
    online->found = true;
    use_rows({ here, gone, moved, online }, { trashed });

    core::SortedCFStringList known;
    EXPECT_TRUE(import::refresh_locations(known, [] { return false; }));

    const struct {
        const char* name;
        const std::shared_ptr<model::MovieObject>& video;
        bool found, missing;
        const char* known_path;   // nullptr: none of its paths is collected
    } cases[] = {
        { "here", here, true, false, "v/here.mov" },
        { "gone", gone, false, true, nullptr },
        { "moved", moved, true, false, "v/renamed.mov" },
        { "online", online, false, false, nullptr },   // no web-location file in the media folder
        { "trashed", trashed, true, false, "t/trashed.mov" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.video->found, c.found) << c.name;
        EXPECT_EQ(c.video->missing, c.missing) << c.name;
        if (c.known_path) {
            EXPECT_TRUE(known.string_exists(item("Data", c.known_path).NativePath())) << c.name;
        }
    }
    EXPECT_FALSE(known.string_exists(item("Data", "v/gone.mov").NativePath()));
    EXPECT_FALSE(known.string_exists(item("Data", "v/online.mov").NativePath()));
    EXPECT_FALSE(known.string_exists(item("Data", "v/moved.mov").NativePath()));
}

TEST_F(LocationRefresh, FollowsTheFoldersOfEnabledLocationRulesOnly)
{
    const fw::FolderItem folder = make_folder("Data", "Rule folder");
    const struct {
        const char* name;
        bool enabled;
        std::int32_t crit;
        bool followed;
    } cases[] = {
        { "enabled, is", true, 1, true },
        { "enabled, is not in", true, 4, true },
        { "disabled", false, 1, false },
        { "enabled, another comparison", true, 5, false },
    };
    std::vector<std::shared_ptr<model::MovieDatabase>> playlists;
    for (const auto& c : cases)
        playlists.push_back(smart_playlist(folder, c.enabled, c.crit));
    const std::string before = playlists.front()->smartClass.front().dat;
    move(folder, item("Data", "Moved folder"));
    use_rows({}, {}, playlists);

    core::SortedCFStringList known;
    EXPECT_TRUE(import::refresh_locations(known, [] { return false; }));

    const std::string after = model::FileLocation(item("Data", "Moved folder")).path;
    ASSERT_NE(before, after);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(playlists[i]->smartClass.front().dat, cases[i].followed ? after : before) << cases[i].name;
}

TEST_F(LocationRefresh, ACancelStopsAtTheVideoItNoticedItAndLeavesTheRules)
{
    const auto first = video_at(video("v/first.mov", 30'000, '1'));
    const auto last = video_at(video("v/last.mov", 30'000, '2'));
    const fw::FolderItem folder = make_folder("Data", "Rule folder");
    const auto playlist = smart_playlist(folder, true);
    const std::string before = playlist->smartClass.front().dat;
    move(folder, item("Data", "Moved folder"));
    use_rows({ first, last }, {}, { playlist });

    core::SortedCFStringList known;
    EXPECT_FALSE(import::refresh_locations(known, [] { return true; }));
    EXPECT_TRUE(last->found) << "the last video is looked at first";
    EXPECT_FALSE(first->found);
    EXPECT_FALSE(known.string_exists(item("Data", "v/last.mov").NativePath())) << "canceled before its locations";
    EXPECT_EQ(playlist->smartClass.front().dat, before);
}

TEST_F(LocationRefresh, AnUpdateSearchLeavesOutTheLibrarysOwnFiles)
{
    const struct {
        std::int32_t source;
        bool known_file_offered;
    } cases[] = {
        { import::import_source::add_files, true },
        { import::import_source::library_update, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        manager.reset();   // one coordinator at a time: they share this process's exchange names
        manager = std::make_unique<import::ImportManager>();
        manager->updater_processes = helpers;
        const fw::FolderItem known = video("indexed/known.mov", 30'000, 'k');
        const fw::FolderItem fresh = video("indexed/new.mov", 30'000, 'n');
        use_rows({ video_at(known) }, {});
        const std::vector<std::string> pending = request(c.source, { known, fresh });
        std::vector<std::string> expected;
        if (c.known_file_offered)
            expected.push_back(known.NativePath());
        expected.push_back(fresh.NativePath());
        EXPECT_EQ(pending, expected);
        manager->cancel();
    }
}

}
