#pragma once

namespace movarn::Variables {

// Makes every row's video numbers consistent with the videos of its holder
// row, after a library database was read or videos moved between the
// library row and the Trash. Numbers outside the holder's videos are
// dropped, and so is every repeat but the last; the rest keep their order.
// The library row and the Trash then list each of their own videos once:
// those they lacked are appended, highest first. Every other row is checked
// against its own holder (a playlist shared by another computer holds its
// own videos) and gains nothing. Throws fw::OutOfBoundsException when
// MovieData lacks the library row or the Trash.
void RepairDatabase();

}
