#pragma once

#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"

// One accessor per named picture and cursor of the interface, answering
// what the program's catalogue keeps for that name (ui/artwork/Catalogue.h
// tells the rules): GreyStar(), window_button_mask(), GrabCursor().
namespace movarn::artwork {

#define MOVARN_ART_PICTURE(name, id) [[nodiscard]] fw::Picture name();
#define MOVARN_ART_WHITE(name, id) [[nodiscard]] fw::Picture name();
#define MOVARN_ART_MASKED(name, id, mask) [[nodiscard]] fw::Picture name();
#define MOVARN_ART_CURSOR(name, id) [[nodiscard]] fw::MouseCursor name();
#include "ui/artwork/CatalogueEntries.inc"
#undef MOVARN_ART_PICTURE
#undef MOVARN_ART_WHITE
#undef MOVARN_ART_MASKED
#undef MOVARN_ART_CURSOR

}
