// The all-rules combination of two drives of one volume.
#include "import/filter/FileFilterCache.h"

#include "framework/runtime/Thread.h"
#include "import/filter/PathText.h"

#include <algorithm>

namespace movarn::import {

namespace {

// Whether every region of x either holds every region of y or lies inside
// one of y's regions, never inside that region's ignored paths (a region of
// y with the same root counts as held).
bool operation_AND_Test(const FileFilterDrive& x, const FileFilterDrive& y)
{
    for (const FileFilterRegion& outer : x.regions) {
        std::size_t held = 0;
        bool enclosed = false;
        for (const FileFilterRegion& inner : y.regions) {
            if (path_starts_with(inner.root_path, outer.root_path)) {
                ++held;
            } else if (path_strictly_below(outer.root_path, inner.root_path)) {
                enclosed = true;
                for (const std::string& ignored : inner.ignore_child_paths) {
                    if (path_starts_with(outer.root_path, ignored))
                        return false;
                }
            }
        }
        if (!enclosed && held < y.regions.size())
            return false;
        fw::yield();
    }
    return true;
}

// Hands the ignored paths of each region of x that holds regions of y over
// to those regions, and takes that region out of x.
void operation_AND_Merge(FileFilterDrive& x, FileFilterDrive& y)
{
    for (std::size_t i = x.regions.size(); i-- > 0;) {
        const FileFilterRegion& outer = x.regions[i];
        bool handed_over = false;
        for (FileFilterRegion& inner : y.regions) {
            if (!path_strictly_below(inner.root_path, outer.root_path))
                continue;
            inner.ignore_child_paths.insert(inner.ignore_child_paths.end(), outer.ignore_child_paths.begin(),
                outer.ignore_child_paths.end());
            handed_over = true;
        }
        if (handed_over)
            x.regions.erase(x.regions.begin() + static_cast<std::ptrdiff_t>(i));
        fw::yield();
    }
}

// Regions of equal roots become the first of them, holding the ignored
// paths of all in order (the list is sorted).
void join_equal_roots(std::vector<FileFilterRegion>& regions)
{
    for (std::size_t k = regions.size(); k-- > 1;) {
        if (!paths_equal(regions[k].root_path, regions[k - 1].root_path))
            continue;
        auto& kept = regions[k - 1].ignore_child_paths;
        kept.insert(kept.end(), regions[k].ignore_child_paths.begin(), regions[k].ignore_child_paths.end());
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Drops every ignored path that starts with another of the same region
// (of equal ones, all but the first).
void prune_ignored_paths(FileFilterRegion& region)
{
    auto& paths = region.ignore_child_paths;
    for (std::size_t i = paths.size(); i-- > 0;) {
        for (std::size_t j = paths.size(); j-- > 0;) {
            if (j != i && path_starts_with(paths[i], paths[j])) {
                paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        fw::yield();
    }
}

}

FileFilterDrive FileFilterDrive::operation_AND(const FileFilterDrive& other) const
{
    FileFilterDrive result(*this);
    if (result.regions.empty() || other.regions.empty()) {
        result.regions.clear();
        return result;
    }
    FileFilterDrive argument(other);
    if (!operation_AND_Test(result, argument) || !operation_AND_Test(argument, result)) {
        result.regions.clear();
        return result;
    }
    operation_AND_Merge(result, argument);
    operation_AND_Merge(argument, result);

    std::vector<FileFilterRegion> working = std::move(result.regions);
    working.insert(working.end(), std::make_move_iterator(argument.regions.begin()),
        std::make_move_iterator(argument.regions.end()));
    result.merge_sort_regions(working);
    join_equal_roots(working);
    for (FileFilterRegion& region : working)
        prune_ignored_paths(region);
    result.regions = std::move(working);
    return result;
}

}
