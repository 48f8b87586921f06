#pragma once

#include "import/exchange/JobSlot.h"
#include "import/exchange/ResultFileWriter.h"
#include "import/exchange/UpdaterArguments.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace movarn::updater {

// How a slot's work shows in the job file while it goes on.
class SlotStages {
public:
    virtual ~SlotStages() = default;
    // Status 3, then the write semaphore; false when the program has gone.
    [[nodiscard]] virtual bool begin_writing() = 0;
    // Status 4, from which the program never kills a helper.
    [[nodiscard]] virtual bool begin_finishing() = 0;
    // Gives back the write semaphore.
    virtual void end_writing() = 0;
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
