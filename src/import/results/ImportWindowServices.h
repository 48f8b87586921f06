#pragma once

#include <string>

namespace movarn::import {

// The import progress sheet ("ImportWindow"). It installs itself while it
// is open; while it is closed nothing is shown.
class ImportWindowServices {
public:
    virtual ~ImportWindowServices() = default;

    // Shows the counts line in the sheet and hands the summary line to the
    // main window's overlay panel.
    virtual void update_progress(const std::string& /*counts_line*/, const std::string& /*summary_line*/) { }
};

[[nodiscard]] ImportWindowServices& import_window();

}
