#pragma once

#include <cstdint>
#include <string>

namespace movarn::model {

// One change record of a shared video: the kind of change (1 to 14), the new
// value as text, and whether it changed since the last hand-over to the
// sharing service.
class MoviePropertyTracker final {
public:
    explicit MoviePropertyTracker(std::int32_t type_)
        : type(type_)
    {
    }

    bool updated { false };
    std::int32_t type { 0 };
    std::string data;
};

}
