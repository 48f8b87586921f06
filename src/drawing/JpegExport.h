#pragma once

namespace fw {
class FolderItem;
class Picture;
}

namespace movarn::Variables {

// Writes the picture into the file as a JPEG of the quality (0 to 100) at
// 72 dots per inch. It is written under a temporary name beside the file
// and renamed over it, so a failed write leaves the old file as it was.
// Answers whether the file now holds the picture.
bool exportAsMovarnJPEG(const fw::FolderItem& file, const fw::Picture& picture, int quality = 80);

}
