#pragma once

#include "framework/time/Clock.h"

namespace movarn::import {

// Seconds on the program's microsecond clock, the time base of the tick.
[[nodiscard]] inline double clock_seconds()
{
    return fw::Microseconds() / 1'000'000;
}

}
