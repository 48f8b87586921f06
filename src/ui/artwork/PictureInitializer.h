#pragma once

#include "framework/gui/Picture.h"

// Gives pictures that are stored without transparency their masks, once
// per run, by drawing a mask picture into the kept picture's own mask, so
// that every later user of the accessor draws only the shape. Each routine
// is called by whoever is about to use its pictures, as often as it likes;
// the work is done the first time (the flag is set before the work, so a
// failure in the middle is not tried again).
namespace movarn::Picture_initializer {

// The three pieces of the count badge on dragged videos.
void RedSelector_initialize();
// The library marks of the preferences window's library list.
void LibraryWidgets_initialize();
// The round add and remove buttons of both styles, their hit mask and the
// classic disabled pictures (below).
void RoundPlusMinusButton_initialize();
// The 64-pixel program icon.
void initialize_IconPic64();

}

namespace movarn::Variables {

// Made by Picture_initializer::RoundPlusMinusButton_initialize, nil until
// then. The lightened round button mask is the hit mask of every round
// add and remove button and the mask of the two classic disabled pictures.
[[nodiscard]] fw::Picture PlusMinusDisabledButtonMask();
[[nodiscard]] fw::Picture PlusRoundButtonDisabled();
[[nodiscard]] fw::Picture MinusRoundButtonDisabled();

}
