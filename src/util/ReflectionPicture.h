#pragma once

#include "framework/gui/Picture.h"

// The current cover of the player and the overlay panel, with its fading
// mirror image, prepared once per cover so that painting only scales two
// ready pictures.
namespace movarn::Variables {

// The picture last given to GenerateReflectionPic (nil for none).
inline fw::Picture ReflectionPicCover;
// That cover scaled to fit 500 x 500, mirrored top to bottom, with a mask
// that fades from grey 150 to invisible over its first 133 rows.
inline fw::Picture ReflectionPic;

// Makes picture the current cover and builds its reflection. A nil picture
// clears both; so does any failure.
void GenerateReflectionPic(const fw::Picture& cover);

}
