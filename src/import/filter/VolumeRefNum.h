#pragma once

#include <string>

namespace movarn::import {

// Names a mounted volume while the program runs: its mount point (the
// volume root's path). Empty for a drive that stands for no mounted volume.
using VolumeRefNum = std::string;

}
