#pragma once

namespace movarn::import {
class ImportFilter;
}

namespace movarn::platform {
struct OpenPanelItem;
}

namespace movarn::ui {

// Whether the Add Files panel lets the item be chosen: folders always; a
// file when it is large enough to be a video, of a format the library
// takes, not in another library's folder (or a folder directly inside
// one), not already in the library (by fingerprint), and when the library's
// filter takes it as it judges a file of the import this panel starts.
// Without a prepared filter only the size is tested. cacheable is cleared
// for the answers worked out before the fingerprint, which are cheap.
[[nodiscard]] bool open_panel_file_test(const platform::OpenPanelItem& item, bool& cacheable, import::ImportFilter* filter);

}
