#include "util/ScrubStep.h"

#include <array>

namespace movarn::Variables {

double getScrubSeconds(int scrubSeconds)
{
    constexpr std::array<double, 8> kSeconds { 0.1, 0.5, 2, 5, 10, 20, 30, 60 };
    if (scrubSeconds < 0 || scrubSeconds >= static_cast<int>(kSeconds.size()))
        return 0.5;
    return kSeconds[static_cast<std::size_t>(scrubSeconds)];
}

}
