#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace movarn::import {

// The undo manager's steps that an import run takes. The undo machinery
// installs itself in the program context; until then no step is kept.
class ImportUndo {
public:
    virtual ~ImportUndo() = default;

    // Removes the newest undo step.
    virtual void remove_last_undo() { }
    // Captures the videos as a new undo step of the change code (-1005:
    // videos added to the library).
    virtual void modifying_movies(const std::vector<std::shared_ptr<model::MovieObject>>& /*movies*/,
        std::int32_t /*code*/)
    {
    }
    // Empties both stacks.
    virtual void reset() { }
};

[[nodiscard]] ImportUndo& undo();

}
