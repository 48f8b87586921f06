#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

// The phases of one import run (ImportRun.h), each in its own file, and
// the values they share.
namespace movarn::import {

struct ImportRunValues {
    bool argument { false };
    std::vector<std::shared_ptr<model::MovieObject>> records;
    bool paste_within_library { false };
    bool trash_target { false };
    bool new_batch { true };
    std::int32_t target_row { 0 };
    std::int32_t first_new_number { 0 };
    // Entry k: the index of the k-th record in file path order.
    std::vector<std::int32_t> path_order;
    // A location of the duplicates list was added to some video.
    bool locations_added { false };
};

// Before the lock: the row that will show the run's videos.
void choose_row_for_paste(const ImportRunValues& run);
void choose_row_for_batch();

// Under the lock.
void set_up_target(ImportRunValues& run);
void add_records_to_target(ImportRunValues& run);
void merge_and_renumber(ImportRunValues& run);

// After the lock.
void finish_run(const ImportRunValues& run);

// Drops the records whose file a video of the library or the Trash already
// has (same fingerprint, same path): results applied a second time add
// nothing.
void drop_records_already_held(std::vector<std::shared_ptr<model::MovieObject>>& records);

}
