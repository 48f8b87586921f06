#pragma once

#include <cstdint>

namespace movarn::import {

// What the results ask of the import coordinator ("ImportManager1"): the
// flags of the batch that has just ended and the files it still writes.
// The coordinator installs itself in the program context; until then no
// batch has run.
class ResultsCoordinator {
public:
    virtual ~ResultsCoordinator() = default;

    // The kind of the running batch (5: a search for missing files).
    [[nodiscard]] virtual std::int32_t import_source() const { return 1; }
    // How the coordinator imports; 3 for the scans a message's "Find
    // Videos" starts, which take no undo step.
    [[nodiscard]] virtual std::int32_t importing_as() const { return 1; }
    // The batch replays an undo or redo step.
    [[nodiscard]] virtual bool undo_redo_mode() const { return false; }
    // The program's own copied videos are pasted, into the library they
    // were copied from.
    [[nodiscard]] virtual bool importing_copy_is_owner() const { return false; }
    [[nodiscard]] virtual bool importing_copy_to_same_library() const { return false; }
    // Ends the batch's writing of the duplicates list, before it is read.
    virtual void close_duplicates_file() { }
    // The batch's files are gone: importing_as goes back to 1 and the
    // duplicates list writer is dropped.
    virtual void update_files_removed() { }
};

[[nodiscard]] ResultsCoordinator& coordinator();

}
