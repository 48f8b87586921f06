#pragma once

#include "framework/base/Result.h"

namespace fw {

class FolderItem;
class Picture;

// Writes the picture as a JPEG (JFIF) file of the given quality (0 to 100)
// that records dots_per_inch in both directions. The mask is not written.
[[nodiscard]] Result<void> SaveJPEG(const Picture& picture, const FolderItem& file, int quality, int dots_per_inch);

}
