#pragma once

#include "framework/files/FileReference.h"
#include "framework/runtime/CriticalSection.h"
#include "framework/runtime/Thread.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace movarn::import {

class ImportManager_ProcessingThread;

// One queued file or folder with the depth its request gave it (a depth of
// -1 is kept as 65535). A reference that is none marks a folder the search
// stage took over; the folder walk passes it over.
struct ImportManager_QueueNode {
    fw::FileReference fs_ref;
    std::uint16_t depth { 0 };
};

// What a worker asks of the coordinator that owns it.
class ImportWorkerOwner {
public:
    virtual ~ImportWorkerOwner() = default;
    // A worker's run has ended (on the worker's thread).
    virtual void processor_finished(ImportManager_ProcessingThread& /*thread*/) { }
};

// The common base of the two import workers: a queue of items that the
// requests append to and the worker's run takes from, under item_mutex; the
// processing and canceling flags; and the coordinator that owns it. The
// coordinator makes each worker once and starts it for every batch that
// has work for it.
class ImportManager_ProcessingThread : public fw::Thread {
public:
    explicit ImportManager_ProcessingThread(ImportWorkerOwner& manager);
    ~ImportManager_ProcessingThread() override;

    // The worker no longer knows its coordinator.
    void close() { handler_ref = nullptr; }

    // Appends an item (requests; any context).
    void append(ImportManager_QueueNode node);
    // Removes the first item, nil when the queue is empty; the caller holds item_mutex.
    [[nodiscard]] std::optional<ImportManager_QueueNode> take_first();
    [[nodiscard]] bool queue_empty() const { return queue.empty(); }

    // Set by the coordinator when it starts the run; cleared by the run on
    // every way out.
    bool processing { false };
    bool canceling { false };
    fw::CriticalSection item_mutex;
    std::deque<ImportManager_QueueNode> queue;   // head_node at the front, tail_node at the back
    ImportWorkerOwner* handler_ref;

protected:
    // The worker's own work; it clears processing before it returns.
    virtual void Event_Run() = 0;
    // Lets the calling worker give way for a while (the thread's Sleep
    // inside the thread, a yield elsewhere).
    void pause(std::int64_t milliseconds);

private:
    void body();
};

}
