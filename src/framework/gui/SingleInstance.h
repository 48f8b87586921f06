#pragma once

#include "framework/files/FolderItem.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// One running program per user and program folder. The first start holds
// an flock on a lock file and listens on a Unix socket that only its user
// may use, in $XDG_RUNTIME_DIR (else beside the lock file), named after the
// lock file. A later start sends its documents there (SingleInstanceMessage.h)
// and ends; the running one raises OpenDocuments with the list, or Reopen
// for an empty one. The kernel lets go of the lock when a process ends in
// any way, so a start after a crash takes over.
class SingleInstance final {
public:
    enum class Outcome {
        First,         // this process holds the lock and runs
        HandedOver,    // the running program took the documents
        NoAnswer,      // the lock is held but nobody answered in time
        TooMany,       // the documents break a limit of the message
    };

    struct Claim {
        Outcome outcome { Outcome::First };
        // With First: what to keep for the whole run. Null when the lock
        // file or the socket could not be made (logged): the program then
        // runs without handing over.
        std::unique_ptr<SingleInstance> instance;
    };

    // Takes the lock, or hands the documents to the process that holds it,
    // waiting at most wait for its answer. Call before the application
    // object exists; messages wait until accept_messages.
    [[nodiscard]] static Claim claim(const FolderItem& lock_file, const std::vector<FolderItem>& documents,
        std::chrono::milliseconds wait = std::chrono::seconds(5));

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // From now on messages from later starts reach the DesktopApplication.
    void accept_messages();

    // The socket of a lock file.
    [[nodiscard]] static std::string socket_path(const FolderItem& lock_file);

private:
    struct Impl;
    SingleInstance();
    std::unique_ptr<Impl> m_impl;
};

}
