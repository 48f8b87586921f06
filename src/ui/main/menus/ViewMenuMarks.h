#pragma once

#include "model/ModelState.h"

namespace movarn::ui {

class CarbonMenuBar;

// The View menu as the settings have it: the check marks of the Show items
// and the View as items, then which Show items the view type offers (Show
// Extensions never: its mark still follows the setting).
void set_view_menu_marks(CarbonMenuBar& bar, const Variables::State& model);

}
