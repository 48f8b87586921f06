#include "import/results/ResultsTest.h"

#include "core/Core_Carbon.h"
#include "framework/base/ProgramContext.h"
#include "import/exchange/ResultFileWriter.h"
#include "model/MovieObject.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace movarn::test {

void FakeResultsMainWindow::MergeSort(std::vector<std::int32_t>& numbers,
    const std::vector<std::shared_ptr<model::MovieObject>>& movies)
{
    merge_sort_key = sort_key;
    const auto path = [&movies](std::int32_t n) {
        const auto& movie = *movies[static_cast<std::size_t>(n)];
        return movie.locations.empty() ? std::string() : movie.locations.front().path;
    };
    std::stable_sort(numbers.begin(), numbers.end(), [&](std::int32_t a, std::int32_t b) { return path(a) < path(b); });
}

std::int32_t FakeResultsMainWindow::AddPlaylist(const std::string& name, bool select)
{
    playlists_added.push_back(name + (select ? " selected" : ""));
    return -1;
}

ResultsTest::ResultsTest()
{
    library_record = add_library("Imported");
    make_current(0);
    Variables::CreateDirectories(true);
    Variables::LoadDatabase();
    data = Variables::LibraryDataFolder()->NativePath();
    std::filesystem::create_directories(data);
    globals().MainWinOpen = true;
    main_window->sidebar_updates.clear();
    main_window->sorted_by.clear();
    sidebar->selections.clear();
    auto& context = fw::program_context();
    context.install<import::ResultsCoordinator>(coordinator);
    context.install<import::ResultsMainWindow>(results_window);
    context.install<import::ImportUndo>(undo);
}

void ResultsTest::write_results(int number, const std::vector<import::ResultRecord>& records, std::int32_t version,
    bool daylight) const
{
    const fw::FolderItem file(data_file("Movarn Update " + std::to_string(number)));
    auto writer = import::ResultFileWriter::open(file, version, daylight);
    ASSERT_TRUE(writer.ok()) << writer.error().message;
    for (const auto& record : records)
        ASSERT_TRUE(writer.value().write(record).ok());
}

import::FileRecord ResultsTest::record_of_new_file(const std::string& name, std::size_t size) const
{
    const fw::FolderItem file = home_item(name);
    write_file(file.NativePath(), std::string(size, 'v'));
    import::FileRecord record = record_of_file(file);
    record.hash = 0x1000 + size;
    return record;
}

import::FileRecord ResultsTest::record_of_file(const fw::FolderItem& file)
{
    const auto size = static_cast<std::uint64_t>(file.Length());
    import::FileRecord record;
    record.header.name = file.Name();
    record.size = size;
    record.time = 2'000;
    record.width = 640;
    record.height = 360;
    record.hash = Core_Carbon::FSRef_file_hash(fw::FileReference::of(file), size);
    record.path = file.AbsolutePath();
    const fw::MemoryBlock alias = Core_Carbon::FSRef_generate_AliasRecord(fw::FileReference::of(file));
    const std::string bytes = alias.StringValue(0, alias.Size());
    record.alias.assign(bytes.begin(), bytes.end());
    return record;
}

std::vector<std::string> ResultsTest::data_files() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ResultsTest::batch_files() const
{
    std::vector<std::string> names = data_files();
    std::erase_if(names, [](const std::string& name) { return name.rfind("Movarn ", 0) != 0 || name == "Movarn Library"; });
    return names;
}

std::vector<std::string> ResultsTest::display_names(const model::MovieDatabase& row)
{
    std::vector<std::string> names;
    for (const auto& movie : row.itemMovs)
        names.push_back(movie->display_name);
    return names;
}

}
