#pragma once

#include "import/exchange/JobSlot.h"

#include <cstdint>
#include <deque>

namespace movarn::import {

// A decided file waiting for a free slot of the job file: what goes into
// the slot, and what the coordinator keeps of it beside the ring.
struct pending_node {
    JobSlot slot;   // status 0; its free_name is the name made free among the target's names
    std::uint64_t file_size { 0 };
    // Queued again after its helper ended in the middle of it: a second such
    // end fails it.
    bool queued_again { false };
};

// The pending list, from process_head_node (front) to process_tail_node.
using PendingList = std::deque<pending_node>;

}
