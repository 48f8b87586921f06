#include "import/results/FileProblems.h"

#include "core/Core_Carbon.h"
#include "core/HierarchyStream.h"
#include "framework/base/Log.h"
#include "framework/media/MediaFile.h"
#include "framework/runtime/BlockingCall.h"
#include "import/results/DataFolderNames.h"
#include "import/results/ResultsState.h"
#include "import/results/UnsupportedList.h"
#include "library/FileNames.h"
#include "model/ModelState.h"
#include "store/MessageServices.h"
#include "store/library_store/LibraryFolders.h"

#include <chrono>
#include <cmath>

namespace movarn::import {

namespace {

// A probe that takes longer than this counts as failed.
constexpr std::chrono::seconds kProbeTimeLimit { 60 };
// The names a message lists before it counts the rest.
constexpr std::size_t kNamesListed = 12;

void open_unsupported_list(ResultsState& results)
{
    const std::optional<fw::FolderItem> folder = Variables::LibraryDataFolder();
    if (const auto file = folder ? folder->Child(kUnsupportedListName) : std::nullopt)
        results.unsupported_file = create_unsupported_list(*file);
}

// What a probe reads of the file; none when it cannot be read.
std::optional<fw::MediaInfo> probe(const std::string& path)
{
    return fw::BlockingCall([path]() -> std::optional<fw::MediaInfo> {
        auto file = fw::MediaFile::open(path, std::chrono::steady_clock::now() + kProbeTimeLimit);
        if (!file)
            return std::nullopt;
        return file.value().info();
    });
}

UnsupportedEntry entry_of_probe(const fw::MediaInfo& info, std::int32_t code)
{
    UnsupportedEntry entry;
    entry.title = Variables::GetFileName(info.tags.title);
    entry.author = info.tags.author;
    entry.genre = info.tags.genre;
    entry.album = info.tags.album;
    entry.notes = info.tags.notes.empty() ? get_notes(code) : info.tags.notes;
    entry.length_ms = std::llround(info.length * 1000.0);
    entry.width = info.width;
    entry.height = info.height;
    return entry;
}

void record_without_space(const fw::FileReference& file)
{
    const std::optional<fw::FolderItem> item = Core_Carbon::FSRef_to_folderItem(file);
    if (!item || !item->Exists())
        return;
    Variables::State& globals = Variables::state();
    globals.file_errors.push_back(item);
    globals.file_error_names.emplace_back();
    globals.file_error_strings.emplace_back(kNoFreeSpaceText);
}

}

std::string get_notes(std::int32_t code)
{
    switch (code) {
    case kSkipped:
        return "This file was manually skipped when it was being added to the library.";
    case kNotAVideo:
        return "This file could not be opened as a video.";
    case kCoordinatorError:
    case kUnexpectedError:
        return "An unexpected error occurred when trying to open this file.";
    default:
        return {};
    }
}

void handle_file_error(const fw::FileReference& file, std::int32_t code, std::int32_t /*type*/)
{
    ResultsState& results = results_state();
    if (!results.unsupported_file)
        open_unsupported_list(results);
    if (!results.unsupported_file)
        return;
    if (code == kNoFreeSpace)
        results.function_error = true;

    if (!results.function_error) {
        const std::optional<std::string> path = Core_Carbon::FSRef_to_POSIX_Path(file);
        if (!path)
            return;
        if (const std::optional<fw::MediaInfo> info = probe(*path)) {
            UnsupportedEntry entry = entry_of_probe(*info, code);
            entry.alias = Core_Carbon::FSRef_generate_AliasRecord(file);
            write_unsupported_entry(*results.unsupported_file, entry);
            return;
        }
        results.function_error = true;
    }

    if (code == kNoFreeSpace) {
        record_without_space(file);
        return;
    }
    UnsupportedEntry entry;
    entry.alias = Core_Carbon::FSRef_generate_AliasRecord(file);
    entry.notes = get_notes(code);
    write_unsupported_entry(*results.unsupported_file, entry);
}

void tell_files_not_added()
{
    const auto& files = Variables::state().file_errors;
    if (files.empty())
        return;
    std::string names;
    for (std::size_t i = 0; i < files.size() && i < kNamesListed; ++i)
        names += (files[i] ? files[i]->Name() : std::string("?")) + "\n";
    if (files.size() > kNamesListed)
        names += "and " + std::to_string(files.size() - kNamesListed) + " more";
    while (!names.empty() && names.back() == '\n')
        names.pop_back();
    store::messages().ShowMessage("files not added", names);
}

void start_batch_problems()
{
    ResultsState& results = results_state();
    results.unsupported_file.reset();
    Variables::clear_file_errors();
    results.function_error = false;
}

void close_unsupported_file()
{
    ResultsState& results = results_state();
    if (results.unsupported_file)
        results.unsupported_file->close();
    results.unsupported_file.reset();
}

}
