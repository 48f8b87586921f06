#include "ui/main/menus/PlaybackMenuMarks.h"

#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"

#include <array>
#include <cstdint>
#include <utility>

namespace movarn::ui {

namespace {

using SpeedItem = std::pair<Item CarbonMenuBar::*, std::uint8_t>;

// Each speed item with its stored code: 0 half, 1 normal, 2 double,
// 3 backwards, and the speed times 100 for the others.
constexpr std::array<SpeedItem, 21> speed_items { {
    { &CarbonMenuBar::PlayingSpeedHalf, 0 },
    { &CarbonMenuBar::PlayingSpeedNormal, 1 },
    { &CarbonMenuBar::PlayingSpeedDouble, 2 },
    { &CarbonMenuBar::PlayingSpeedBackwards, 3 },
    { &CarbonMenuBar::PlayingSpeed01, 10 },
    { &CarbonMenuBar::PlayingSpeed02, 20 },
    { &CarbonMenuBar::PlayingSpeed03, 30 },
    { &CarbonMenuBar::PlayingSpeed04, 40 },
    { &CarbonMenuBar::PlayingSpeed06, 60 },
    { &CarbonMenuBar::PlayingSpeed07, 70 },
    { &CarbonMenuBar::PlayingSpeed08, 80 },
    { &CarbonMenuBar::PlayingSpeed09, 90 },
    { &CarbonMenuBar::PlayingSpeed11, 110 },
    { &CarbonMenuBar::PlayingSpeed12, 120 },
    { &CarbonMenuBar::PlayingSpeed13, 130 },
    { &CarbonMenuBar::PlayingSpeed14, 140 },
    { &CarbonMenuBar::PlayingSpeed15, 150 },
    { &CarbonMenuBar::PlayingSpeed16, 160 },
    { &CarbonMenuBar::PlayingSpeed17, 170 },
    { &CarbonMenuBar::PlayingSpeed18, 180 },
    { &CarbonMenuBar::PlayingSpeed19, 190 },
} };

// The size items from half (0) to the largest (3).
constexpr std::array<Item CarbonMenuBar::*, 4> size_items { &CarbonMenuBar::MovieSizeHalf,
    &CarbonMenuBar::MovieSizeNormal, &CarbonMenuBar::MovieSizeDouble, &CarbonMenuBar::MovieSizeMaximum };

bool is_checked(const Item& item)
{
    return item && item->checked();
}

void check(const Item& item, bool checked)
{
    if (item)
        item->Setchecked(checked);
}

}

store::PlaybackMenuState read_playback_menus(const CarbonMenuBar& bar)
{
    store::PlaybackMenuState menus;
    menus.loop = is_checked(bar.MovieLoop);
    menus.shuffle = is_checked(bar.MovieShuffle);
    for (const auto& [item, code] : speed_items) {
        if (is_checked(bar.*item)) {
            menus.speed_code = code;
            break;
        }
    }
    for (std::size_t size = 0; size < size_items.size(); ++size) {
        if (is_checked(bar.*size_items[size])) {
            menus.size = static_cast<std::int32_t>(size);
            break;
        }
    }
    return menus;
}

void set_playback_menus(CarbonMenuBar& bar, const store::PlaybackMenuState& menus)
{
    check(bar.MovieLoop, menus.loop);
    check(bar.MovieShuffle, menus.shuffle);
    for (const auto& [item, code] : speed_items)
        check(bar.*item, code == menus.speed_code);
    for (std::size_t size = 0; size < size_items.size(); ++size)
        check(bar.*size_items[size], static_cast<std::int32_t>(size) == menus.size);
}

void take_backwards_speed_off(CarbonMenuBar& bar)
{
    const Item& backwards = bar.PlayingSpeedBackwards;
    if (!backwards)
        return;
    backwards->Setvisible(false);
    if (backwards->checked()) {
        backwards->Setchecked(false);
        check(bar.PlayingSpeedNormal, true);
    }
}

}
