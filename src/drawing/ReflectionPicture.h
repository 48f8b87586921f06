#pragma once

#include "framework/gui/Picture.h"

// The current cover of the player and the overlay panel, with its fading
// mirror image, prepared once per cover so that painting only scales two
// ready pictures.
namespace movarn::Variables {

// Makes picture the current cover (drawing().ReflectionPicCover) and builds
// its reflection (drawing().ReflectionPic). A nil picture clears both; so
// does any failure.
void GenerateReflectionPic(const fw::Picture& cover);

}
