#pragma once

#include "core/SortedCFStringList.h"
#include "core/SortedHashList.h"
#include "framework/files/FileReference.h"
#include "framework/files/FolderItem.h"
#include "import/filter/FileFilterCache.h"
#include "import/filter/VolumeFolderLists.h"
#include "import/filter/VolumeRefNum.h"
#include "model/SmartDataClass.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::import {

struct FolderWalkFilter;

// What the preparation keeps of one rule, for the tests that run once per
// candidate: a name rule's text; a location rule's kind of folder, or its
// folder and that folder's depth (none when it was not found).
struct PreparedRule {
    enum class Kind { none, name, hidden_folders, support_folders, folder };
    Kind kind { Kind::none };
    std::string text;   // name rules
    fw::FileReference folder;   // location rules on a folder that was found
};

// The facts of one candidate file that the file test judges, set by the
// caller before each test.
struct FileFilterFacts {
    // Size, date, name and reference of an existing file; the other facts
    // keep their values below.
    [[nodiscard]] static FileFilterFacts of_file(const fw::FolderItem& file);

    double file_filter_file_size { 0 };   // megabytes: bytes / 1024 / 1024
    // The file's creation (birth) date, else its modification date, as
    // fw::Date total seconds: the scale of the rules' dates.
    double file_filter_file_date { 0 };
    std::int32_t file_filter_format_type { 0 };   // get_type_for_extension of its extension
    std::string file_filter_file_name;   // the whole name
    // Whether the file lies in a hidden or a support folder: -1 not yet
    // worked out (the test climbs when a rule needs it), 0 no, 1 yes.
    std::int32_t file_filter_is_hidden { -1 };
    std::int32_t file_filter_is_support { -1 };
    // False for files the folder walk met: its folder tests judged their
    // folders, and location rules pass.
    bool file_filter_check_paths { true };
    // The depth of the file's folder, -2 when the caller does not know it.
    std::int32_t file_filter_hierarchy_depth { -2 };
    fw::FileReference file_filter_fs_ref;
    bool file_filter_is_system_volume { false };
    std::uint64_t file_filter_file_hash { 0 };
};

// The current library's file filter prepared for an import batch or for the
// Add Files panel, and the test of candidate files against it: per-rule
// values, the system volumes, the accepted formats, the folders of the
// other libraries and the folders the scan plan leaves out (by volume and
// depth), the libraries' folders, and the known files. The import
// coordinator owns one; main thread and the import's cooperative threads.
class ImportFilter final {
public:
    // Prepares for the current library, whose filter must be loaded
    // (fw::NilObjectException before anything changes otherwise), whether
    // or not its rules are on. Sets the walk's rule count and flags and its
    // potentially rejected folders. Replaces an earlier preparation whole.
    void prepare_file_filter(FolderWalkFilter& walk);
    // Lets the preparation go (the walk's rule count and flags and
    // library_id_mapping stay).
    void close_file_filter(FolderWalkFilter& walk);
    // The format number of the first accepted group holding the extension
    // (letter case ignored); 0 when none does.
    [[nodiscard]] std::int32_t get_type_for_extension(std::string_view extension) const;

    // Adds the lists of a volume mounted while a batch of import_source
    // runs, for the volumes that have none yet: the folders of the libraries
    // on it and, while the rules apply and a walk is given, the folders the
    // plan leaves out there.
    void mount_potential_rejections_volume(const fw::FolderItem& volume, FolderWalkFilter* walk, std::int32_t import_source);

    // The scan plan of the current library's filter over the mounted
    // volumes (skipped ones left out); fills file_filter_accepted_formats
    // with the groups of the formats it accepts as video or audio.
    [[nodiscard]] FileFilterCache prepare_accepted_formats();
    void close_accepted_formats();

    // Fills the library folder table (the media, trash and thumbnail
    // folders of every library, in list order; none where missing), a
    // legacy "Movie Library" becoming "All Videos"; answers the existing
    // folders that hold the other libraries, in list order.
    std::vector<fw::FolderItem> prepare_library_fs_refs();
    void close_library_fs_refs();

    // Whether the candidate passes the current library's rules. Every file
    // passes without a filter, with its rules off, or in a batch that is no
    // library update (3) nor a search for missing files (5).
    [[nodiscard]] bool FileGoodForFileFilter(FileFilterFacts& facts, std::int32_t import_source);

    std::int32_t file_filter_num_rules { 0 };
    // One per rule of the filter, in order; the depth of a found rule
    // folder in file_filter_rules_meta_data_2, 0 elsewhere.
    std::vector<PreparedRule> file_filter_rules_meta_data;
    std::vector<std::int32_t> file_filter_rules_meta_data_2;
    // Per mounted volume that is not skipped: whether it is a system volume.
    std::optional<std::map<VolumeRefNum, bool>> is_system_volume;
    // The current library's thumbnail, media and Trash folders, as the
    // updater's command line takes them; empty when one is missing.
    std::vector<std::string> library_fs_refs_string;
    VolumeFolderLists library_folders_on_drives;
    // Per library of the list: its known files, loaded when a library rule
    // first needs them (null until then).
    std::vector<std::shared_ptr<core::SortedHashList>> library_files;
    std::vector<std::int32_t> library_id_mapping;
    std::shared_ptr<core::SortedHashList> files_list;   // the current library's known files
    std::vector<std::shared_ptr<const core::SortedCFStringList>> file_filter_accepted_formats;
    std::shared_ptr<core::SortedCFStringList> file_filter_accepted_extensions;

    // The library folder table, indexed like the list of libraries.
    std::vector<fw::FileReference> library_main_fs_refs;
    std::vector<fw::FileReference> library_trash_fs_refs;
    std::vector<fw::FileReference> library_main_thumb_fs_refs;
    std::vector<fw::FileReference> library_trash_thumb_fs_refs;
    fw::FileReference library_main_thumb_fs_ref;
    fw::FileReference library_trash_thumb_fs_ref;

private:
    bool FileGoodForFileFilter_R(FileFilterFacts& facts, std::int32_t& position, std::int32_t count,
        std::int32_t any_all, bool decided);
    bool file_rule_passes(const model::SmartDataClass& rule, std::int32_t index, FileFilterFacts& facts);
    bool file_location_passes(const model::SmartDataClass& rule, std::int32_t index, FileFilterFacts& facts);
    bool in_library(const model::SmartDataClass& rule, const FileFilterFacts& facts);
    void prepare_rules(FolderWalkFilter& walk);
    void prepare_library_folder_lists(const FileFilterCache& plan, std::vector<fw::FolderItem> others);
};

}
