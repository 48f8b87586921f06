#include "ImportBatchTest.h"

#include "core/Core_Carbon.h"
#include "store/library_store/LibraryFolders.h"
#include "support/EventLoop.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace movarn::test {

LibraryOnDataTest::LibraryOnDataTest()
{
    for (const char* folder : { "Lib/All Videos", "Lib/Trash" })
        make_folder("Data", folder);
    current->location.setFolderItem(fw::FolderItem(library_folder() + "/All Videos"));
    current->trash_location.setFolderItem(fw::FolderItem(library_folder() + "/Trash"));
    std::filesystem::create_directories(data_folder());
}

std::string LibraryOnDataTest::data_folder() const
{
    const std::optional<fw::FolderItem> data = Variables::LibraryDataFolder();
    if (!data)
        throw std::runtime_error("the library has no Data folder");
    return data->NativePath();
}

ImportBatchTest::ImportBatchTest()
{
    manager = std::make_unique<import::ImportManager>();
    manager->updater_processes = helpers;
    manager->updater_program = "movarn-updater (scripted)";
    manager->ImportStarting = [this](std::int32_t source) { events.push_back("ImportStarting " + std::to_string(source)); };
    manager->ShowImportDialog = [this] { events.push_back("ShowImportDialog"); };
    manager->ImportCompleted = [this](std::int32_t result, std::int32_t imported, std::int32_t count) {
        events.push_back("ImportCompleted");
        completed.push_back({ result, imported, count, manager->running(), std::filesystem::exists(job_file()) });
    };
    manager->FileError = [this](const fw::FileReference& file, std::int32_t code, std::int32_t format) {
        errors.push_back({ file.path, code, format });
    };
    manager->FileSkipped = [this](const fw::FileReference& file) { skipped.push_back(file.path); };
    manager->UpdateFileName = [this](const std::string& name, bool stalled, std::int32_t library, std::int32_t entry) {
        names.push_back({ name, stalled, library, entry });
    };
    manager->UpdateProgress = [this](std::int32_t imported, std::int32_t count, std::int32_t total, std::int32_t found,
                                  std::int32_t, std::uint64_t done, std::uint64_t bytes) {
        progress.push_back({ imported, count, total, found, done, bytes });
    };
}

ImportBatchTest::~ImportBatchTest()
{
    manager.reset();
}

fw::FolderItem LibraryOnDataTest::video(const std::string& path, std::size_t bytes, char seed) const
{
    const fw::FolderItem file = item("Data", path);
    std::filesystem::create_directories(std::filesystem::path(file.NativePath()).parent_path());
    std::ofstream(file.NativePath(), std::ios::binary) << std::string(bytes, seed);
    return file;
}

import::JobFile ImportBatchTest::helper_view() const
{
    auto job = import::JobFile::open(fw::FolderItem(job_file()));
    if (!job)
        throw std::runtime_error("no job file: " + job.error().message);
    return std::move(job.value());
}

void ImportBatchTest::start_batch(std::int32_t source)
{
    manager->test_new_batch_import(source);
    manager->folder_processor->processing = true;
}

void ImportBatchTest::queue_pending(const std::string& path, const std::string& free_name, std::uint64_t size, int format)
{
    import::pending_node node;
    node.slot.path = path;
    node.slot.free_name = free_name;
    node.slot.type_and_extension = static_cast<std::uint8_t>(format << 4 | 3);
    node.file_size = size;
    manager->pending.push_back(std::move(node));
    manager->file_size_progress_total += size;
    ++manager->num_files;
}

void ImportBatchTest::tick(int milliseconds)
{
    clock.advance_microseconds(std::int64_t { milliseconds } * 1000);
    manager->Event_Action();
}

void ImportBatchTest::workers_done()
{
    manager->folder_processor->processing = false;
    manager->file_processor->processing = false;
}

void run_workers_to_the_end(import::ImportManager& manager, fw::ManualClock& clock)
{
    manager.SetEnabled(false);
    manager.run();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((manager.file_processor->processing || manager.folder_processor->processing)
        && std::chrono::steady_clock::now() < deadline)
        let_time_pass(clock, 5);
}

}
