#pragma once

#include "framework/base/Result.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/MappedFile.h"
#include "import/exchange/JobSlot.h"

#include <cstdint>

namespace movarn::import {

// The job file "Movarn Importing" mapped into memory: the program queues
// files in its slots and the import helpers take them and report what
// became of each (layout in JobFileLayout.h).
//
// The caller holds the read semaphore around every call. Writes go to the
// shared mapping, which every process that maps the file sees at once (the
// semaphore orders them); only flush puts them on the disk, for a reader
// after a crash of the machine.
class JobFile final {
public:
    // The program's side: makes the file, readable and writable by the user
    // only, with a zero header holding the batch's start (nanoseconds since
    // 1970) and target, and unfilled slots, and maps it. A file in the way
    // is replaced.
    [[nodiscard]] static fw::Result<JobFile> create(const fw::FolderItem& file, std::int64_t batch_start = 0,
        bool into_trash = false);
    // A helper's side: maps the file, refusing another magic, version, slot
    // count or slot size.
    [[nodiscard]] static fw::Result<JobFile> open(const fw::FolderItem& file);

    [[nodiscard]] std::int16_t queue_command() const;
    [[nodiscard]] std::int16_t insert_index() const;
    [[nodiscard]] std::int16_t take_index() const;
    fw::Result<void> set_queue_command(std::int16_t command);
    fw::Result<void> set_insert_index(std::int16_t index);
    // The first tick of a batch: insert and take index 0, in one write.
    fw::Result<void> reset_indexes();
    [[nodiscard]] std::int64_t batch_start() const;
    [[nodiscard]] bool into_trash() const;
    // The batch's moving folder, a name within the library's folder; empty
    // for none. A name longer than its area is refused.
    [[nodiscard]] std::string moving_folder() const;
    fw::Result<void> set_moving_folder(const std::string& name);

    [[nodiscard]] fw::Result<JobSlot> slot(int index) const;
    [[nodiscard]] std::int16_t status(int index) const;
    // The program queues a file: the whole slot is written.
    fw::Result<void> fill_slot(int index, const JobSlot& slot);
    fw::Result<void> set_status(int index, std::int16_t status);
    // A helper about to write into the library: the name it uses there and
    // the status, so that whoever cleans up after it knows what it made.
    fw::Result<void> set_status_and_name(int index, std::int16_t status, const std::string& name);
    // A helper whose file stays elsewhere than queued: the slot names it there.
    fw::Result<void> set_path(int index, const std::string& path);
    // Puts the whole file on the disk.
    fw::Result<void> flush();

    // A helper takes the slot at take_index, which the caller has found
    // different from insert_index: the slot is read, the helper's pid and
    // status 1 are written into it, and take_index moves past it (to 0 after
    // the last slot). Answers the slot's index and what was queued in it,
    // or why that cannot be read; the slot is taken either way, so that the
    // helper can end it. Fails only for a take_index outside the ring.
    struct Taken {
        int index;
        fw::Result<JobSlot> slot;
    };
    fw::Result<Taken> take(std::int32_t pid);

private:
    explicit JobFile(fw::MappedFile file) : m_file(std::move(file)) { }
    fw::Result<void> write(std::size_t offset, const void* bytes, std::size_t length);

    fw::MappedFile m_file;
};

}
