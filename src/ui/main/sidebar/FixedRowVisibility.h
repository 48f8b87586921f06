#pragma once

namespace movarn::ui {

class MainSidebar;
struct SidebarRebuild;

// Whether the sidebar shows its fixed automatic rows, decided by their
// settings (0 never, 1 always, 2 only with videos) at the end of a rebuild.
// Hiding the selected row marks the selection lost.

// Duplicates, Missing and Other, each only when the attribute that fills it
// changed (location path, missing, unsupported).
void show_problem_rows(MainSidebar& list, SidebarRebuild& rebuild);

// On a full rebuild: the first NumRecentImports rows below Updates that
// hold videos, and Updates itself by its setting.
void show_recent_import_rows(MainSidebar& list, SidebarRebuild& rebuild);

}
