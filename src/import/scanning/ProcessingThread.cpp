#include "import/scanning/ProcessingThread.h"

namespace movarn::import {

ImportManager_ProcessingThread::ImportManager_ProcessingThread(ImportWorkerOwner& manager)
    : handler_ref(&manager)
{
    RunEvent = [this] { body(); };
}

ImportManager_ProcessingThread::~ImportManager_ProcessingThread()
{
    Kill();
}

void ImportManager_ProcessingThread::append(ImportManager_QueueNode node)
{
    item_mutex.Enter();
    queue.push_back(std::move(node));
    item_mutex.Leave();
}

std::optional<ImportManager_QueueNode> ImportManager_ProcessingThread::take_first()
{
    if (queue.empty())
        return std::nullopt;
    ImportManager_QueueNode node = std::move(queue.front());
    queue.pop_front();
    return node;
}

void ImportManager_ProcessingThread::pause(std::int64_t milliseconds)
{
    if (fw::in_thread())
        Sleep(milliseconds);
    else
        fw::yield();
}

void ImportManager_ProcessingThread::body()
{
    Event_Run();
    if (canceling) {
        item_mutex.Enter();
        while (take_first())
            fw::yield();
        item_mutex.Leave();
    }
    if (handler_ref)
        handler_ref->processor_finished(*this);
}

}
