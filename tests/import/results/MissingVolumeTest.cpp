// Videos imported from a second volume, which then goes away and comes
// back: a library update marks them missing, the library keeps them across
// a save and a load, and once the volume is back they are found again and
// nothing is imported twice.
#include "FakeHelpers.h"
#include "ImportBatchTest.h"
#include "framework/files/Volume.h"
#include "framework/time/Clock.h"
#include "import/coordinator/ImportManager.h"
#include "import/filter/ImportSource.h"
#include "import/results/ImportRun.h"
#include "import/results/ResultsTest.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/library_store/LibraryDatabase.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

const char* const kFilms[] = { "one.mov", "two.mp4", "three.mkv" };

class MissingVolumeTest : public ResultsTest {
protected:
    MissingVolumeTest()
    {
        put_films_on_the_disk();
        fs::create_directories(home_item("Elsewhere").NativePath());
    }

    // The disk's files, the same bytes each time (a disk that comes back
    // holds what it held).
    void put_films_on_the_disk() const
    {
        fs::create_directories(mount_point() + "/Films");
        char seed = 'a';
        for (const char* name : kFilms)
            write_file(mount_point() + "/Films/" + name, std::string(30'000, seed++));
    }

    [[nodiscard]] std::string mount_point() const { return fs::canonical(disk.path()).string(); }

    // The system's volumes with or without the second one.
    void mount(bool mounted)
    {
        std::vector<fw::VolumeEntry> entries = system_volumes;
        if (mounted)
            entries.push_back({ "Films disk", mount_point() });
        volumes.set_volumes(entries);
    }

    // The helpers' results for the folder, applied as after a batch.
    void import_films(std::int32_t source)
    {
        std::vector<import::ResultRecord> records;
        for (const char* name : kFilms)
            records.push_back(record_of_file(fw::FolderItem(mount_point() + "/Films/" + name)));
        write_results(1, records);
        coordinator->source = source;
        import::process_update_files(true);
    }

    // A library update asking for the folder: the coordinator's workers run
    // it to the end; answers the files it queued for the helpers.
    std::vector<std::string> update(const fw::FolderItem& folder)
    {
        import::ImportManager manager;
        manager.updater_processes = std::make_shared<FakeHelpers>();
        manager.import_items({ folder }, import::import_source::library_update);
        run_workers_to_the_end(manager, clock);
        EXPECT_FALSE(manager.file_processor->processing || manager.folder_processor->processing);
        std::vector<std::string> queued;
        for (const auto& node : manager.pending)
            queued.push_back(node.slot.path);
        manager.cancel();
        return queued;
    }

    static void save_and_load()
    {
        ASSERT_TRUE(Variables::SaveDatabase());
        rows().clear();
        Variables::LoadDatabase();
    }

    TempDir disk;
    std::vector<fw::VolumeEntry> system_volumes { fw::volume_table().volumes() };
    fw::FixedVolumeTable volumes { system_volumes };
    fw::ScopedOverride<const fw::VolumeTable> table { fw::volume_table_in_use, volumes };
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> clock_scope { fw::clock_in_use, clock };
};

TEST_F(MissingVolumeTest, VideosOfAVolumeThatWentAwayAreKeptMissingAndFoundWhenItComesBack)
{
    mount(true);
    import_films(import::import_source::add_files);
    ASSERT_EQ(rows().front()->itemMovs.size(), std::size(kFilms));
    for (const auto& movie : rows().front()->itemMovs)
        EXPECT_EQ(movie->locations.at(0).path.rfind("Films disk:Films:", 0), 0u) << movie->locations.at(0).path;

    // The volume is gone, and its files with it.
    fs::remove_all(mount_point() + "/Films");
    mount(false);
    EXPECT_TRUE(update(home_item("Elsewhere")).empty());
    save_and_load();
    ASSERT_EQ(rows().front()->itemMovs.size(), std::size(kFilms)) << "a missing video stays in the library";
    for (const auto& movie : rows().front()->itemMovs)
        EXPECT_TRUE(movie->missing) << movie->name;

    // It is back.
    put_films_on_the_disk();
    mount(true);
    EXPECT_EQ(update(fw::FolderItem(mount_point() + "/Films")).size(), std::size(kFilms));
    for (const auto& movie : rows().front()->itemMovs) {
        EXPECT_TRUE(movie->found) << movie->name;
        EXPECT_FALSE(movie->missing) << movie->name;
    }
    // The helpers' results for the files the update handed them add nothing.
    import_films(import::import_source::library_update);
    ASSERT_EQ(rows().front()->itemMovs.size(), std::size(kFilms)) << "nothing doubled";
    save_and_load();
    ASSERT_EQ(rows().front()->itemMovs.size(), std::size(kFilms));
    for (const auto& movie : rows().front()->itemMovs)
        EXPECT_FALSE(movie->missing) << movie->name;
}

}
}
