#pragma once

#include "framework/files/FolderItem.h"
#include "framework/runtime/NamedSemaphore.h"
#include "import/exchange/JobSlot.h"
#include "import/exchange/ResultRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movarn::import {

// What the program does after a helper ended in the middle of a file.

// The write semaphore anew, free: a helper that ended while writing (status
// 3 or 4) took it with it. Answers why it cannot be made (the semaphore then
// nil), empty when it was made.
[[nodiscard]] std::string make_write_semaphore_anew(std::optional<fw::NamedSemaphore>& semaphore, const std::string& name);

// The folders a batch writes into: its files' (the library's "All Videos"
// or "Trash") and their thumbnails'.
struct BatchFolders {
    std::optional<fw::FolderItem> files;
    std::optional<fw::FolderItem> thumbnails;
};

// Whether a record of the batch is the slot's file: its helper wrote it
// before it ended, so the file is in the library.
[[nodiscard]] bool record_holds_slot(const std::vector<ResultRecord>& records, const JobSlot& slot);

// Gives back what a helper that ended holding the slot made. The slot is
// read as it stands: from status 3 on its name is the one the helper put
// the file under; queued_name is the free name it was queued with, under
// which the thumbnail is made. A file of the user's that was moved into the
// library goes back to the slot's path (never over another file); a link or
// copy at the slot's name and the thumbnails at both names are removed when
// they were made at or after since (wall-clock seconds, the batch's start):
// an older file there is someone else's, and the user's own file is never
// removed. Answers where the user's file stays when it cannot go back,
// empty otherwise.
std::string give_back_slot(const JobSlot& slot, std::int16_t status, const std::string& queued_name,
    const BatchFolders& folders, double since);

// The records of a batch's result files ("Movarn Update 1", "2", ... in the
// data folder, one missing number passed over).
[[nodiscard]] std::vector<ResultRecord> batch_records(const fw::FolderItem& data_folder);

// A job file left by a program that ended in the middle of a batch: what
// its slots in work made that no record of the batch holds is given back,
// the batch's moving folder is removed, and so are temporary thumbnails of
// processes that no longer run. folders are the batch's into the library
// and into its Trash; the job file itself stays. Answers the paths of
// users' files that could not go back.
std::vector<std::string> clean_up_after_dead_batch(const fw::FolderItem& job_file, const fw::FolderItem& data_folder,
    const BatchFolders& library, const BatchFolders& trash);

}
