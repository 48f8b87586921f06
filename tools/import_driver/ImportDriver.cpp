#include "ImportDriver.h"

#include "core/Core_Carbon.h"
#include "framework/files/FileReference.h"
#include "framework/time/Clock.h"
#include "framework/time/Date.h"
#include "import/exchange/FileIdentity.h"
#include "import/exchange/HelperCleanUp.h"
#include "import/exchange/JobFileLayout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

namespace movarn::tools {

namespace {

namespace status = import::slot_status;
constexpr int kNoFile = -1;

std::vector<std::uint8_t> read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool is_end(std::int16_t status)
{
    return status == status::kImported || status < 0;
}

}

ImportDriver::ImportDriver(std::string root, Options options)
    : m_root(std::move(root))
    , m_options(std::move(options))
    , m_names(import::job_semaphore_names(static_cast<std::int32_t>(::getpid())))
{
    m_slot_file.fill(kNoFile);
    for (const std::string& folder : { data_folder(), all_videos(), trash(), moving_folder(), thumbnails(),
             trashed_thumbnails() })
        std::filesystem::create_directories(folder);
    (void)fw::NamedSemaphore::unlink(m_names.read);
    (void)fw::NamedSemaphore::unlink(m_names.write);
    auto read = fw::NamedSemaphore::open(m_names.read, 1);
    auto write = fw::NamedSemaphore::open(m_names.write, 1);
    auto job = import::JobFile::create(fw::FolderItem(data_folder() + "/Movarn Importing"));
    if (!read || !write || !job)
        throw std::runtime_error("cannot make the job file or its semaphores");
    m_read = std::move(read.value());
    m_write = std::move(write.value());
    m_job = std::move(job.value());
    (void)m_job->reset_indexes();
}

ImportDriver::~ImportDriver()
{
    m_ticker.SetMode(fw::TimerMode::Off);
    m_helpers.clear();
    (void)fw::NamedSemaphore::unlink(m_names.read);
    (void)fw::NamedSemaphore::unlink(m_names.write);
}

std::string ImportDriver::library_folder() const
{
    return m_options.list_index == -1 ? trash() : all_videos();
}

std::string ImportDriver::thumbnail_folder() const
{
    return m_options.list_index == -1 ? trashed_thumbnails() : thumbnails();
}

std::string ImportDriver::library_file(const std::string& name) const
{
    return library_folder() + "/" + name;
}

std::string ImportDriver::thumbnail_file(const std::string& name) const
{
    return thumbnail_folder() + "/" + name;
}

int ImportDriver::queue(const std::string& path, const std::string& free_name, int format_code)
{
    m_files.push_back({ path, free_name, format_code });
    const int number = static_cast<int>(m_files.size()) - 1;
    m_pending.push_back(number);
    return number;
}

void ImportDriver::start()
{
    m_start_wall_time = fw::clock().unix_time();
    for (int i = 0; i < m_options.helpers; ++i)
        start_helper();
    m_started = true;
    m_ticker.Action = [this] { tick(); };
    m_ticker.SetPeriod(10);
    m_ticker.SetMode(fw::TimerMode::Multiple);
}

void ImportDriver::start_helper()
{
    import::UpdaterArguments arguments;
    arguments.program_pid = static_cast<std::int32_t>(::getpid());
    arguments.library_type = m_options.library_type;
    arguments.preview_from = m_options.preview_from;
    arguments.list_index = m_options.list_index;
    arguments.job_file = data_folder() + "/Movarn Importing";
    arguments.result_file = m_options.result_file.empty()
        ? data_folder() + "/Movarn Update " + std::to_string(m_helpers.size() + 1) : m_options.result_file;
    if (m_options.result_file.empty())
        std::ofstream(arguments.result_file).close();
    if (m_options.library_type == 3)
        arguments.moving_folder = moving_folder();
    if (m_options.library_folders)
        arguments.library_folders = import::LibraryFolders { thumbnails(), all_videos(), trash() };
    auto shell = std::make_unique<fw::Shell>();
    shell->SetMode(1);
    shell->Execute(m_options.updater, arguments.to_arguments());
    m_helpers.push_back(std::move(shell));
}

bool ImportDriver::helper_runs(std::int32_t pid) const
{
    return std::any_of(m_helpers.begin(), m_helpers.end(),
        [pid](const auto& shell) { return shell->IsRunning() && shell->PID() == pid; });
}

bool ImportDriver::work_waits() const
{
    return !m_pending.empty() || std::any_of(m_slot_file.begin(), m_slot_file.end(), [](int f) { return f != kNoFile; });
}

void ImportDriver::end_slot(int slot, std::int16_t final_status)
{
    const int file = m_slot_file[static_cast<std::size_t>(slot)];
    m_ends[file] = final_status;
    ++m_end_counts[file];
    m_slot_file[static_cast<std::size_t>(slot)] = kNoFile;
    (void)m_job->set_status(slot, status::kFree);
}

void ImportDriver::collect_ended_slots()
{
    for (int slot = 0; slot < import::job::kSlotCount; ++slot) {
        if (m_slot_file[static_cast<std::size_t>(slot)] == kNoFile)
            continue;
        const std::int16_t now = m_job->status(slot);
        if (is_end(now)) {
            end_slot(slot, now);
        } else if (now != status::kFree) {
            const auto taken = m_job->slot(slot);
            if (taken && !helper_runs(taken.value().updater_pid))
                give_back(slot, now, status::kUpdaterEnded);
        }
    }
}

void ImportDriver::fill_free_slots()
{
    // The slot after the one filled stays free too: a ring filled to the
    // last slot would read as empty (insert index = take index).
    const auto free = [this](int slot) { return m_slot_file[static_cast<std::size_t>(slot)] == kNoFile; };
    while (!m_pending.empty() && free(m_insert) && free((m_insert + 1) % import::job::kSlotCount)) {
        const int number = m_pending.front();
        const QueuedFile& file = m_files[static_cast<std::size_t>(number)];
        import::JobSlot slot;
        const auto identity = import::FileIdentity::of(file.path);
        slot.identity = identity.value_or(import::FileIdentity {});
        slot.file_hash = Core_Carbon::FSRef_file_hash(fw::FileReference::of(fw::FolderItem(file.path)), slot.identity.size);
        slot.type_and_extension = static_cast<std::uint8_t>(file.format_code << 4);
        slot.path = file.path;
        slot.free_name = file.free_name;
        if (!m_job->fill_slot(m_insert, slot))
            throw std::runtime_error("cannot fill a slot for " + file.path);
        m_slot_file[static_cast<std::size_t>(m_insert)] = number;
        m_pending.pop_front();
        m_insert = (m_insert + 1) % import::job::kSlotCount;
        (void)m_job->set_insert_index(static_cast<std::int16_t>(m_insert));
    }
}

void ImportDriver::tick()
{
    if (!m_read->try_wait())
        return;
    collect_ended_slots();
    if (m_cancelling) {
        (void)m_job->set_queue_command(2);
        m_pending.clear();
    } else {
        fill_free_slots();
        if (m_no_more_files && m_pending.empty() && m_job->queue_command() == 0)
            (void)m_job->set_queue_command(1);
    }
    (void)m_read->post();
    const bool some_helper_runs = std::any_of(m_helpers.begin(), m_helpers.end(), [](const auto& s) { return s->IsRunning(); });
    if (m_started && !m_cancelling && work_waits() && !some_helper_runs)
        start_helper();
}

bool ImportDriver::finished() const
{
    const bool ended = m_cancelling || m_ends.size() == m_files.size();
    return ended && std::none_of(m_helpers.begin(), m_helpers.end(), [](const auto& s) { return s->IsRunning(); });
}

bool ImportDriver::hold_job_lock()
{
    return m_read->try_wait();
}

void ImportDriver::release_job_lock()
{
    (void)m_read->post();
}

bool ImportDriver::hold_write_lock()
{
    return m_write->try_wait();
}

void ImportDriver::release_write_lock()
{
    (void)m_write->post();
}

std::optional<ImportDriver::SlotInWork> ImportDriver::slot_in_status(std::int16_t wanted)
{
    for (int slot = 0; slot < import::job::kSlotCount; ++slot) {
        const int file = m_slot_file[static_cast<std::size_t>(slot)];
        if (file == kNoFile || m_job->status(slot) != wanted)
            continue;
        const auto taken = m_job->slot(slot);
        if (taken)
            return SlotInWork { slot, file, taken.value().updater_pid };
    }
    return std::nullopt;
}

bool ImportDriver::kill_helper_of(const SlotInWork& work)
{
    if (!fw::kill_process(work.pid))
        return false;
    give_back(work.slot, m_job->status(work.slot), kKilled);
    return true;
}

void ImportDriver::give_back(int slot, std::int16_t was, std::int16_t final_status)
{
    // In status 3 and 4 the helper held the write semaphore.
    if ((was == status::kWriting || was == status::kFinishing) && !import::make_write_semaphore_anew(m_write, m_names.write).empty())
        throw std::runtime_error("cannot make the write semaphore anew");
    const auto taken = m_job->slot(slot);
    const std::string& queued_name = m_files[static_cast<std::size_t>(m_slot_file[static_cast<std::size_t>(slot)])].free_name;
    if (taken && !import::record_holds_slot(results(), taken.value())) {
        const import::BatchFolders folders { fw::FolderItem(library_folder()), fw::FolderItem(thumbnail_folder()) };
        (void)import::give_back_slot(taken.value(), was, queued_name, folders, m_start_wall_time);
    } else if (taken) {
        final_status = status::kImported;
    }
    end_slot(slot, final_status);
}

std::vector<import::ResultRecord> ImportDriver::results() const
{
    std::vector<import::ResultRecord> records;
    for (std::size_t n = 1; n <= m_helpers.size(); ++n) {
        const auto bytes = read_bytes(data_folder() + "/Movarn Update " + std::to_string(n));
        auto contents = import::decode_result_file(bytes, fw::daylight_saving_time_now());
        std::move(contents.records.begin(), contents.records.end(), std::back_inserter(records));
    }
    return records;
}

std::vector<std::int32_t> ImportDriver::running_helpers() const
{
    std::vector<std::int32_t> pids;
    for (const auto& shell : m_helpers) {
        if (shell->IsRunning())
            pids.push_back(shell->PID());
    }
    return pids;
}

std::string ImportDriver::helper_output() const
{
    std::string output;
    for (const auto& shell : m_helpers)
        output += shell->Result();
    return output;
}

}
