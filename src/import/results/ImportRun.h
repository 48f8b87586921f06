#pragma once

// One import run: the results of a batch become videos of the current
// library. The videos are read (open_update_files), the sidebar row that
// will show them is chosen, an undo step is taken, and under the library
// lock they are added to the library row (or, for a paste of trashed
// videos, the Trash), files found again are merged, the selected playlist
// is extended and the rows are renumbered; then the batch's row is made,
// the new videos selected, the row sorted, the library saved, and only
// then are the batch's files removed, so a run cut short leaves them for
// the next load.
namespace movarn::import {

// after_batch: true when a batch or a conversion has ended; false when the
// results left by an earlier run of the program are applied as a library
// is loaded (no row is chosen, no undo step, nothing is selected). The lock
// is left on every way out; an error passes to the caller with the batch's
// files in place.
void process_update_files(bool after_batch);

}
