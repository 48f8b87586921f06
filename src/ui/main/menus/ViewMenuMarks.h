#pragma once

#include "model/ModelState.h"

#include <cstdint>

namespace movarn::ui {

class CarbonMenuBar;

// The View menu as the settings have it: the check marks of the Show items
// and the View as items, then which Show items the view type offers (Show
// Extensions never: its mark still follows the setting).
void set_view_menu_marks(CarbonMenuBar& bar, const Variables::State& model);

// The View as items: the one of the view type carries the check mark.
void set_view_as_marks(CarbonMenuBar& bar, std::int32_t view_type);

// A switch of the view type: the Show items that view offers are shown and
// the others hidden (items no view type decides keep their state).
void show_view_items_for(CarbonMenuBar& bar, std::int32_t view_type);

}
