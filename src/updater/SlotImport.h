#pragma once

#include "import/exchange/JobSlot.h"
#include "import/exchange/ResultFileWriter.h"
#include "import/exchange/UpdaterArguments.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace movarn::updater {

// How a slot's work shows in the job file while it goes on.
class SlotStages {
public:
    virtual ~SlotStages() = default;
    // Takes the write semaphore together with status 3 (writing); held
    // until the slot's end is shown, so that a helper found ended in status
    // 3 or 4 took it with it and one in status 1 did not. False when the
    // program has gone.
    [[nodiscard]] virtual bool take_write_lock() = 0;
    // Holding it: status 3 or 4 (finishing, from which the program does not
    // kill a helper that runs) with the name the file takes in the library,
    // before anything is made there; false when the program has gone.
    [[nodiscard]] virtual bool show_placing(std::int16_t status, const std::string& name) = 0;
    // The file stays at that path, not where it was queued: a move that
    // could not be taken back.
    virtual void report_file_at(const std::string& path) = 0;
};

struct SlotImportContext {
    const import::UpdaterArguments& arguments;
    import::ResultFileWriter& results;
    SlotStages& stages;
    // Reading the file (all of status 1) gives up at this time.
    std::chrono::steady_clock::time_point deadline;
};

// Imports the file of a taken slot: checks that it is the file queued,
// reads its details and thumbnail, puts it into the library's folder and
// writes its result record. Answers the slot's final status: 2, or the
// failure's code (-1 not the file queued or out of time, -2 nothing
// decodes, -4 not copied); none when the program went away meanwhile.
[[nodiscard]] std::optional<std::int16_t> import_slot(const import::JobSlot& slot, SlotImportContext& context);

}
