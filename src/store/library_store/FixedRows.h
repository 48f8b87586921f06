#pragma once

#include "model/Forward.h"

#include <memory>

// The fixed rows of the sidebar, which every loaded library has, in this
// order right after the library row's subtree: the groups "Authors",
// "Albums", "Genres" and "Tags", the recent-imports group "Updates" with its
// ten recent-import rows, the smart rows "Duplicates", "Missing" and
// "Other", then the program's own shared playlist. Variables::State keeps
// each but the last in a global.
namespace movarn::store {

// Recognises the fixed rows that a loaded database holds and binds their
// globals (the others stay empty): the groups and problem rows by kind and
// name in the fixed order, the recent-imports group as an unnamed group.
// Before that, the Trash gets the full-Trash picture when it holds videos
// and an old date tree ("Earlier" and the four rows after it) is removed.
// Answers the own shared playlist row when the database holds one: the
// unnamed top-level playlist (smart, with the sharing rules or none, or
// filled by hand) right after "Other", else an unnamed smart playlist
// elsewhere. Problem rows are bound in any order after "Updates".
std::shared_ptr<model::MovieDatabase> recognise_fixed_rows();

// Makes each fixed row whose global is empty, at its place in the fixed
// order, and completes "Updates" to ten recent-import rows. A new
// "Duplicates" and new recent-import rows are filled at once. When a row
// was made, or recheck_every_video is set, the sidebar contents service
// tests every video of the library again, once.
void make_missing_fixed_rows(bool recheck_every_video);

// The last step of loading: shows or hides the groups and problem rows by
// their settings, names "Updates" and sets up its recent-import rows, puts
// the own shared playlist row (own_shared_row, or a new one) right after
// "Other", adds missing list columns to every row, marks the shared videos
// and refreshes the sidebar's scroll bar.
void finish_sidebar(const std::shared_ptr<model::MovieDatabase>& own_shared_row);

}
