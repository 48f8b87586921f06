#pragma once

#include "framework/files/FileReference.h"
#include "import/filter/VolumeFolderLists.h"

#include <cstdint>

namespace movarn::model {
class SmartDataClass;
}

namespace movarn::import {

class ImportFilter;

// The folder walk's side of the prepared filter: which kinds of subfolder
// the rules can reject, the folders of each volume that the scan plan
// leaves out, and the tests of a queued folder (root) and of a potentially
// rejected subfolder, which judge only location rules (every other rule
// passes). The walk's thread object owns one and sets the folder fields
// before each test.
struct FolderWalkFilter {
    // Whether the folder under test, as the walk set it, passes the current
    // library's rules (true without a filter). The walk asks only while the
    // rules apply.
    [[nodiscard]] bool FolderGoodForFileFilter(const ImportFilter& prepared);
    // Whether the queued folder passes: true without a filter, with its
    // rules off, or in a batch of another import_source than 3 and 5. On
    // the way it may work out the root's hidden and support states.
    [[nodiscard]] bool RootFolderGoodForFileFilter(const ImportFilter& prepared, std::int32_t import_source);

    // Set by the preparation.
    std::int32_t file_filter_num_rules { 0 };
    bool potentially_reject_hidden { false };   // a rule "is not hidden"
    bool potentially_reject_non_hidden { false };   // a rule "is hidden"
    bool potentially_reject_support { false };   // a rule "is not support"
    bool potentially_reject_non_support { false };   // a rule "is support"
    bool potentially_reject_all { false };   // both of hidden, or both of support
    VolumeFolderLists potentially_rejected_on_drives;

    // Set by the walk before each test.
    fw::FileReference file_filter_fs_ref;   // the folder under test
    bool file_filter_is_hidden { false };   // the subfolder's states
    bool file_filter_is_support { false };
    std::int32_t file_filter_current_depth { 0 };
    // The root's states: -1 before the root test works one out, 0 or 1.
    std::int32_t file_filter_root_is_hidden { -1 };
    std::int32_t file_filter_root_is_support { -1 };
    bool file_filter_is_system_volume { false };   // the root's volume

private:
    bool FolderGoodForFileFilter_R(const ImportFilter& prepared, std::int32_t& position, std::int32_t count,
        std::int32_t any_all, bool decided);
    bool RootFolderGoodForFileFilter_R(const ImportFilter& prepared, std::int32_t& position, std::int32_t count,
        std::int32_t any_all, bool decided);
    bool location_passes(const ImportFilter& prepared, const model::SmartDataClass& rule, std::int32_t index, bool root);
    bool root_is_hidden();
    bool root_is_support();
};

}
