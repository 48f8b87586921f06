#include "import/filter/FileFilterCache.h"

#include "framework/base/Exceptions.h"
#include "framework/runtime/Thread.h"
#include "import/filter/PathText.h"
#include "model/FileLocation.h"

#include <algorithm>

namespace movarn::import {

namespace {

// The drive at that position of a plan combined with another.
const FileFilterDrive& paired_drive(const FileFilterCache& plan, std::size_t position)
{
    if (position >= plan.scan_drives.size())
        throw fw::OutOfBoundsException("the plans have different drives");
    return plan.scan_drives[position];
}

template<typename Combine>
FileFilterCache combined(const FileFilterCache& receiver, const FileFilterCache& argument, Combine&& combine)
{
    FileFilterCache result(receiver);
    for (std::size_t i = 0; i < result.scan_drives.size(); ++i) {
        result.scan_drives[i] = combine(result.scan_drives[i], paired_drive(argument, i));
        fw::yield();
    }
    return result;
}

// Whether some other region holds region i, outside that region's ignored
// paths (equal roots do not hold each other).
bool held_by_another(const std::vector<FileFilterRegion>& regions, std::size_t i)
{
    const std::string& root = regions[i].root_path;
    for (std::size_t j = 0; j < regions.size(); ++j) {
        if (j == i || !path_strictly_below(root, regions[j].root_path))
            continue;
        const auto& ignored = regions[j].ignore_child_paths;
        if (std::none_of(ignored.begin(), ignored.end(), [&](const std::string& path) { return path_starts_with(root, path); }))
            return true;
    }
    return false;
}

}

FileFilterRegion::FileFilterRegion(std::string root_path)
    : root_path(std::move(root_path))
{
}

FileFilterDrive::FileFilterDrive(std::string name, VolumeRefNum vrefnum)
    : vrefnum(std::move(vrefnum))
    , name(std::move(name))
{
    regions.emplace_back(this->name + ":");
}

FileFilterDrive::FileFilterDrive(const FileFilterDrive& other)
    : vrefnum(other.vrefnum)
    , regions(other.regions)
    , name(other.name)
{
}

FileFilterDrive& FileFilterDrive::operator=(const FileFilterDrive& other)
{
    if (this != &other) {
        vrefnum = other.vrefnum;
        regions = other.regions;
        name = other.name;
        folder_items.clear();
        merge_sort_b.clear();
    }
    return *this;
}

bool FileFilterDrive::scan() const
{
    return !regions.empty() || !folder_items.empty();
}

void FileFilterDrive::merge_sort_regions(std::vector<FileFilterRegion>& regions)
{
    merge_sort_b.resize(regions.size());
    merge_sort_regions(regions, 0, static_cast<std::int32_t>(regions.size()) - 1);
    merge_sort_b.clear();
}

void FileFilterDrive::merge_sort_regions(std::vector<FileFilterRegion>& regions, std::int32_t first, std::int32_t last)
{
    if (first >= last)
        return;
    std::int32_t middle = first + (last - first) / 2;
    merge_sort_regions(regions, first, middle);
    merge_sort_regions(regions, middle + 1, last);
    std::int32_t right = middle + 1;
    merge_regions(regions, first, middle, right, last);
}

void FileFilterDrive::merge_regions(std::vector<FileFilterRegion>& regions, std::int32_t& left, std::int32_t& left_end,
    std::int32_t& right, std::int32_t& right_end)
{
    const std::int32_t start = left;
    if (merge_sort_b.size() < regions.size())
        merge_sort_b.resize(regions.size());
    const auto at = [](std::int32_t position) { return static_cast<std::size_t>(position); };
    std::int32_t written = start;
    while (left <= left_end && right <= right_end) {
        if (path_before(regions[at(left)].root_path, regions[at(right)].root_path))
            merge_sort_b[at(written++)] = std::move(regions[at(left++)]);
        else
            merge_sort_b[at(written++)] = std::move(regions[at(right++)]);
    }
    while (left <= left_end)
        merge_sort_b[at(written++)] = std::move(regions[at(left++)]);
    while (right <= right_end)
        merge_sort_b[at(written++)] = std::move(regions[at(right++)]);
    for (std::int32_t position = start; position <= right_end; ++position)
        regions[at(position)] = std::move(merge_sort_b[at(position)]);
}

void FileFilterDrive::generate_folderitems()
{
    folder_items.clear();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (!held_by_another(regions, i)) {
            if (std::optional<fw::FolderItem> folder = model::FileLocation::find(regions[i].root_path))
                folder_items.push_back(std::move(*folder));
        }
        fw::yield();
    }
    regions.clear();
}

FileFilterCache::FileFilterCache()
{
    scan_formats.fill(true);
}

FileFilterCache FileFilterCache::operation_AND(const FileFilterCache& other) const
{
    FileFilterCache result = combined(*this, other,
        [](const FileFilterDrive& receiver, const FileFilterDrive& argument) { return receiver.operation_AND(argument); });
    for (std::size_t flag = 0; flag < kFormatFlags; ++flag)
        result.scan_formats[flag] = result.scan_formats[flag] && other.scan_formats[flag];
    return result;
}

FileFilterCache FileFilterCache::operation_OR(const FileFilterCache& other) const
{
    FileFilterCache result = combined(*this, other,
        [](const FileFilterDrive& receiver, const FileFilterDrive& argument) { return receiver.operation_OR(argument); });
    for (std::size_t flag = 0; flag < kFormatFlags; ++flag)
        result.scan_formats[flag] = result.scan_formats[flag] || other.scan_formats[flag];
    return result;
}

void FileFilterCache::generate_folderitems()
{
    for (FileFilterDrive& drive : scan_drives)
        drive.generate_folderitems();
}

bool FileFilterCache::format_enabled(std::int32_t format, std::int32_t kind) const
{
    const auto flag = [&](std::int64_t index) {
        if (index < 0 || index >= static_cast<std::int64_t>(kFormatFlags))
            throw fw::OutOfBoundsException("no format flag " + std::to_string(index));
        return scan_formats[static_cast<std::size_t>(index)];
    };
    const std::int64_t video = 2 * static_cast<std::int64_t>(format);
    switch (kind) {
    case 0:
        return flag(video);
    case 1:
        return flag(video + 1);
    case -1:
        return flag(video) || flag(video + 1);
    default:
        return false;
    }
}

}
