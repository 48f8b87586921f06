#include "import/exchange/HelperCleanUp.h"

#include "core/FileManagement.h"
#include "framework/base/Log.h"
#include "framework/time/Date.h"
#include "import/exchange/JobFile.h"
#include "import/exchange/JobFileLayout.h"
#include "import/exchange/ResultFileCodec.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

namespace movarn::import {

namespace {

// A second's slack: file systems keep coarser times than the clock.
constexpr double kTimeSlack = 1.0;

std::optional<struct stat> status_of(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info;
}

bool is_users_file(const struct stat& info, const JobSlot& slot)
{
    return static_cast<std::uint64_t>(info.st_dev) == slot.identity.device
        && static_cast<std::uint64_t>(info.st_ino) == slot.identity.inode;
}

// Removes what stands at the name in the folder when it was made (or last
// renamed or changed, the inode's change time) since the moment and is not
// the user's file.
void remove_made_since(const std::optional<fw::FolderItem>& folder, const std::string& name, const JobSlot& slot,
    double since)
{
    if (!folder || name.empty())
        return;
    std::optional<fw::FolderItem> item = folder->TrueChild(name);
    const auto info = item ? status_of(item->NativePath()) : std::nullopt;
    if (!info || is_users_file(*info, slot))
        return;
    const double changed = static_cast<double>(info->st_ctim.tv_sec) + static_cast<double>(info->st_ctim.tv_nsec) / 1e9;
    if (changed + kTimeSlack >= since)
        (void)item->Delete();
}

std::vector<std::uint8_t> read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool process_runs(int pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// ".<name>.<pid>.tmp": a picture being written, and the process writing it.
std::optional<int> temporary_file_owner(const std::string& name)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < 2 + suffix.size() || name.front() != '.' || !name.ends_with(suffix))
        return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - suffix.size());
    const auto dot = stem.rfind('.');
    if (dot == 0 || dot == std::string_view::npos)
        return std::nullopt;
    const std::string_view digits = stem.substr(dot + 1);
    int pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc {} || end != digits.data() + digits.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

void remove_stray_temporary_files(const std::optional<fw::FolderItem>& folder)
{
    if (!folder)
        return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder->NativePath(), error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<int> owner = temporary_file_owner(name);
        if (owner && !process_runs(*owner) && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

}

std::string make_write_semaphore_anew(std::optional<fw::NamedSemaphore>& semaphore, const std::string& name)
{
    semaphore.reset();
    (void)fw::NamedSemaphore::unlink(name);
    auto made = fw::NamedSemaphore::open(name, 1);
    if (!made)
        return made.error().message;
    semaphore = std::move(made.value());
    return {};
}

bool record_holds_slot(const std::vector<ResultRecord>& records, const JobSlot& slot)
{
    for (const ResultRecord& record : records) {
        const auto* file = std::get_if<FileRecord>(&record);
        if (file && file->hash == slot.file_hash && file->size == slot.identity.size && file->header.name == slot.free_name)
            return true;
    }
    return false;
}

std::string give_back_slot(const JobSlot& slot, std::int16_t status, const std::string& queued_name,
    const BatchFolders& folders, double since)
{
    std::string stays_at;
    const bool placing = status == slot_status::kWriting || status == slot_status::kFinishing;
    if (placing && folders.files) {
        const std::optional<fw::FolderItem> placed = folders.files->TrueChild(slot.free_name);
        const auto info = placed ? status_of(placed->NativePath()) : std::nullopt;
        if (info && is_users_file(*info, slot)) {
            // A move renamed the user's file into the library: it goes back.
            if (::renameat2(AT_FDCWD, placed->NativePath().c_str(), AT_FDCWD, slot.path.c_str(), RENAME_NOREPLACE) != 0) {
                stays_at = placed->NativePath();
                fw::log(fw::LogLevel::Error, "movarn.import", "cannot move " + stays_at + " back to " + slot.path);
            }
        } else {
            remove_made_since(folders.files, slot.free_name, slot, since);
        }
    }
    remove_made_since(folders.thumbnails, queued_name, slot, since);
    if (placing && slot.free_name != queued_name)
        remove_made_since(folders.thumbnails, slot.free_name, slot, since);
    return stays_at;
}

std::vector<ResultRecord> batch_records(const fw::FolderItem& data_folder)
{
    std::vector<ResultRecord> records;
    const bool daylight = fw::daylight_saving_time_now();
    int missing = 0;
    for (int number = 1; missing < 2; ++number) {
        const std::string path = data_folder.NativePath() + "/Movarn Update " + std::to_string(number);
        if (!status_of(path)) {
            ++missing;
            continue;
        }
        ResultFileContents contents = decode_result_file(read_bytes(path), daylight);
        std::move(contents.records.begin(), contents.records.end(), std::back_inserter(records));
    }
    return records;
}

std::vector<std::string> clean_up_after_dead_batch(const fw::FolderItem& job_file, const fw::FolderItem& data_folder,
    const BatchFolders& library, const BatchFolders& trash)
{
    std::vector<std::string> stranded;
    auto job = JobFile::open(job_file);
    if (!job)
        return stranded;
    const BatchFolders& folders = job.value().into_trash() ? trash : library;
    const double since = static_cast<double>(job.value().batch_start()) / 1e9;
    const std::vector<ResultRecord> records = batch_records(data_folder);
    for (int index = 0; index < job::kSlotCount; ++index) {
        const std::int16_t status = job.value().status(index);
        if (status != slot_status::kReading && status != slot_status::kWriting && status != slot_status::kFinishing)
            continue;
        const auto slot = job.value().slot(index);
        if (!slot || record_holds_slot(records, slot.value()))
            continue;
        // From status 3 on the slot names only the file's name in the
        // library; a thumbnail still under another queued name stays.
        std::string left = give_back_slot(slot.value(), status, slot.value().free_name, folders, since);
        if (!left.empty())
            stranded.push_back(std::move(left));
        (void)job.value().set_status(index, slot_status::kFree);
    }
    if (const std::string moving = job.value().moving_folder(); !moving.empty() && folders.files) {
        std::optional<fw::FolderItem> folder = folders.files->TrueChild(moving);
        if (folder && folder->Directory() && !folder->IsSymbolicLink())
            FileManagement::delete_folder(&*folder);
    }
    remove_stray_temporary_files(library.thumbnails);
    remove_stray_temporary_files(trash.thumbnails);
    return stranded;
}

}
