#pragma once

#include "framework/files/FolderItem.h"
#include "import/filter/VolumeRefNum.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A scan plan: for one library's file filter, the parts of each volume an
// import has to walk and the file formats it accepts. Paths are colon paths
// that begin with the volume's name, a folder's ending with ":"; they are
// compared as text without regard to letter case (PathText.h).
namespace movarn::import {

// One folder subtree of a volume, less the subtrees of its ignored paths
// that lie below its root.
class FileFilterRegion final {
public:
    FileFilterRegion() = default;
    explicit FileFilterRegion(std::string root_path);

    std::string root_path;
    std::vector<std::string> ignore_child_paths;   // whole paths, not relative to the root
};

// One volume of a plan: the union of its regions (none: nothing of the
// volume is walked), or, once resolved, the folders to walk.
class FileFilterDrive final {
public:
    FileFilterDrive() = default;
    // The whole volume: one region, its root folder.
    FileFilterDrive(std::string name, VolumeRefNum vrefnum);
    // A copy has its own regions, and no folder items or scratch.
    FileFilterDrive(const FileFilterDrive& other);
    FileFilterDrive& operator=(const FileFilterDrive& other);
    FileFilterDrive(FileFilterDrive&&) = default;
    FileFilterDrive& operator=(FileFilterDrive&&) = default;
    ~FileFilterDrive() = default;

    // Whether anything of the volume is left to walk.
    [[nodiscard]] bool scan() const;
    // What both drives walk: the inner regions where every region of each
    // side holds all of the other's or lies inside one of them, carrying
    // the ignored paths of the outer ones; otherwise no region at all.
    [[nodiscard]] FileFilterDrive operation_AND(const FileFilterDrive& other) const;
    // What either drive walks: the regions of both, less those another
    // region holds and the ignored paths another region covers.
    [[nodiscard]] FileFilterDrive operation_OR(const FileFilterDrive& other) const;

    // Sorts regions by root path (letter case ignored). Not stable: of two
    // equal roots in one merge, the one from the upper run comes first.
    void merge_sort_regions(std::vector<FileFilterRegion>& regions);
    void merge_sort_regions(std::vector<FileFilterRegion>& regions, std::int32_t first, std::int32_t last);
    // Merges the sorted runs left..left_end and right..right_end (adjacent)
    // through merge_sort_b; both cursors end past their runs.
    void merge_regions(std::vector<FileFilterRegion>& regions, std::int32_t& left, std::int32_t& left_end,
        std::int32_t& right, std::int32_t& right_end);

    // Resolves the regions into folder_items, leaving out a region that
    // another region holds (unless it lies under one of that region's
    // ignored paths) and a root that names no item; then empties regions.
    void generate_folderitems();

    VolumeRefNum vrefnum;
    std::vector<FileFilterRegion> regions;
    std::string name;   // the volume's name, the first field of its paths
    std::vector<fw::FolderItem> folder_items;
    std::vector<FileFilterRegion> merge_sort_b;   // scratch of the sort, empty between sorts
};

// A scan plan: its drives, one per volume in the order its creator appended
// them, and two format flags per format number: 2f accepted as a video file,
// 2f + 1 as an audio-only file (format 28 has only its video flag).
class FileFilterCache final {
public:
    static constexpr std::size_t kFormatFlags = 57;

    // Every format accepted, no drives.
    FileFilterCache();

    // Plans combined are copies of one template plan: drives pair by
    // position. An argument with fewer drives raises
    // fw::OutOfBoundsException.
    [[nodiscard]] FileFilterCache operation_AND(const FileFilterCache& other) const;
    [[nodiscard]] FileFilterCache operation_OR(const FileFilterCache& other) const;
    void generate_folderitems();
    // Whether format number format is accepted as a video file (kind 0), as
    // an audio-only file (kind 1) or as either (kind -1); false for another
    // kind. A flag outside the plan raises fw::OutOfBoundsException.
    [[nodiscard]] bool format_enabled(std::int32_t format, std::int32_t kind) const;

    std::vector<FileFilterDrive> scan_drives;
    std::array<bool, kFormatFlags> scan_formats;
};

}
