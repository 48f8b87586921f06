#include "ui/dialogs/MessagePlacement.h"

#include "framework/base/Saturate.h"

#include <algorithm>

namespace movarn::dialogs {

namespace {

constexpr double room_above = 0.4;
constexpr int lowered_by = 22;
constexpr int smallest_height = 64;

}

int message_left(const fw::ScreenInfo& screen, int width)
{
    return screen.Left + (screen.Width - width) / 2;
}

int message_top(const fw::ScreenInfo& screen, int height)
{
    const int top = fw::saturating_cast<int>(screen.AvailableTop + room_above * (screen.AvailableHeight - height) + lowered_by);
    // Lowered, a window as tall as the area would reach below it.
    return std::max(std::min(top, screen.AvailableTop + screen.AvailableHeight - height), screen.AvailableTop);
}

int message_height(const fw::ScreenInfo& screen, int wanted)
{
    return std::min(wanted, std::max(screen.AvailableHeight, smallest_height));
}

}
