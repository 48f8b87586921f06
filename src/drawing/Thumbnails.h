#pragma once

#include <string_view>

namespace fw {
class Picture;
}

namespace movarn::Variables {

// Writes a video's thumbnail as a JPEG of that name into the current
// library's "All Videos" cache folder, making the program's and libraries'
// folders first where they are missing. Without a picture nothing happens.
// A thumbnail of the same name is replaced only once the new one is
// written. Raises library::LibraryNotFoundException when the current
// library cannot be found.
void SaveCache(const fw::Picture* picture, std::string_view name);

}
