#include "util/OpenWithOrder.h"

#include "framework/base/ProgramContext.h"
#include "framework/text/Text.h"
#include "util/HelperState.h"

#include <algorithm>

namespace movarn::Variables {

namespace {

void move_entry(std::size_t from, std::size_t to)
{
    auto& items = helpers().OpenWithMenuItems;
    OpenWithMenuItem entry = std::move(items[from]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), std::move(entry));
}

}

std::string open_with_shortcut(std::size_t place)
{
    if (place == 0)
        return "(return)";
    if (place >= 2 && place <= 10)
        return "shift-command-" + std::to_string(place - 1);
    if (place == 11)
        return "shift-command-0";
    return {};
}

void MakeDefaultApp(std::string_view name)
{
    HelperState& state = helpers();
    auto& items = state.OpenWithMenuItems;
    int& SpotForOpenWithApp = state.SpotForOpenWithApp;
    // An entry's old place may lie past a list that shrank; it then goes last.
    if (SpotForOpenWithApp > 0 && !items.empty())
        move_entry(0, std::min(static_cast<std::size_t>(SpotForOpenWithApp - 1), items.size() - 1));

    const auto found = std::find_if(items.begin(), items.end(),
        [&](const OpenWithMenuItem& item) { return !item.programName.empty() && fw::text::equals_ci(item.programName, name); });
    if (found == items.end()) {
        SpotForOpenWithApp = 0;
    } else {
        const auto place = static_cast<std::size_t>(found - items.begin());
        SpotForOpenWithApp = static_cast<int>(place) + 1;
        move_entry(place, 0);
    }

    for (std::size_t place = 0; place < items.size(); ++place)
        items[place].keyboardShortcut = open_with_shortcut(place);
    fw::program_context().service<OpenWithMenus>().open_with_items_changed();
}

}
