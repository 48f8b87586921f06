#include "import/results/UpdateFiles.h"

#include "framework/base/Log.h"
#include "framework/runtime/Thread.h"
#include "framework/time/Date.h"
#include "import/exchange/ResultFileCodec.h"
#include "import/results/DataFolderNames.h"
#include "import/results/DuplicatesList.h"
#include "import/results/ResultVideos.h"
#include "import/results/ResultsCoordinator.h"
#include "import/results/ResultsState.h"
#include "import/results/UnsupportedList.h"
#include "model/ModelState.h"
#include "model/MovieObject.h"
#include "store/library_store/LibraryFolders.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace movarn::import {

namespace {

constexpr std::int32_t kUpdateLibraryScan = 3;
constexpr std::int32_t kAddedFiles = 3;
constexpr std::int32_t kLibraryUpdate = 1;

std::optional<fw::FolderItem> data_folder_child(const std::optional<fw::FolderItem>& folder, std::string_view name)
{
    return folder ? folder->Child(name) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> read_whole_file(fw::FolderItem& file)
{
    auto stream = file.OpenAsBinaryFile(false);
    if (!stream)
        return std::nullopt;
    const std::string bytes = stream->Read(stream->Length());
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void append_videos_of_result_file(fw::FolderItem& file, bool daylight,
    std::vector<std::shared_ptr<model::MovieObject>>& videos)
{
    const auto bytes = read_whole_file(file);
    if (!bytes) {
        fw::log(fw::LogLevel::Warn, "import", "a result file cannot be read: " + file.NativePath());
        return;
    }
    ResultFileContents contents = decode_result_file(*bytes, daylight);
    if (contents.cut_short && !contents.records.empty())
        contents.records.pop_back();
    for (const ResultRecord& record : contents.records) {
        if (const auto* file_record = std::get_if<FileRecord>(&record))
            videos.push_back(video_of_file_record(*file_record));
        fw::yield();
    }
}

bool starts_with_ignoring_case(std::string_view name, std::string_view prefix)
{
    return name.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool is_batch_file(std::string_view name)
{
    return starts_with_ignoring_case(name, kUpdateFilePrefix) || starts_with_ignoring_case(name, kDuplicatesListName)
        || starts_with_ignoring_case(name, kJobFilePrefix);
}

}

std::vector<std::shared_ptr<model::MovieObject>> open_update_files()
{
    Variables::state().RecentImportType
        = coordinator().import_source() == kUpdateLibraryScan ? kLibraryUpdate : kAddedFiles;
    const std::optional<fw::FolderItem> folder = Variables::LibraryDataFolder();

    coordinator().close_duplicates_file();
    results_state().duplicates_list = read_duplicates_list(data_folder_child(folder, kDuplicatesListName));
    std::vector<std::shared_ptr<model::MovieObject>> videos
        = read_unsupported_list(data_folder_child(folder, kUnsupportedListName));

    const bool daylight = fw::daylight_saving_time_now();
    int missing = 0;
    for (int number = 1; folder; ++number) {
        std::optional<fw::FolderItem> file = folder->Child(std::string(kUpdateFilePrefix) + std::to_string(number));
        if (file && file->Exists()) {
            append_videos_of_result_file(*file, daylight, videos);
        } else if (++missing == 2) {
            break;
        }
        fw::yield();
    }
    return videos;
}

void remove_update_files()
{
    try {
        if (const std::optional<fw::FolderItem> folder = Variables::LibraryDataFolder()) {
            for (int i = 1; i <= folder->Count(); ++i) {
                std::optional<fw::FolderItem> item = folder->TrueItem(i);
                if (item && item->Visible() && is_batch_file(item->Name()) && item->Delete())
                    --i;
                fw::yield();
            }
        }
    } catch (const std::exception& error) {
        fw::log(fw::LogLevel::Warn, "import", std::string("removing the batch's files stopped: ") + error.what());
    }
    results_state().duplicates_list.reset();
    coordinator().update_files_removed();
}

}
