// The any-rule combination of two drives of one volume.
#include "import/filter/FileFilterCache.h"

#include "framework/runtime/Thread.h"
#include "import/filter/PathText.h"

#include <algorithm>

namespace movarn::import {

namespace {

// Region a lies within region b: its root starts with b's (equal included).
bool within(const FileFilterRegion& a, const FileFilterRegion& b)
{
    return path_starts_with(a.root_path, b.root_path);
}

// Each region loses the ignored paths that lie in another region not
// holding it.
void drop_covered_ignored_paths(std::vector<FileFilterRegion>& regions)
{
    for (std::size_t j = 0; j < regions.size(); ++j) {
        for (std::size_t k = 0; k < regions.size(); ++k) {
            if (k == j || within(regions[k], regions[j]))
                continue;
            auto& paths = regions[k].ignore_child_paths;
            const std::string& root = regions[j].root_path;
            std::erase_if(paths, [&](const std::string& path) { return path_starts_with(path, root); });
        }
        fw::yield();
    }
}

// A region goes when another holds it outside that one's ignored paths;
// of equal roots the first stays.
void drop_held_regions(std::vector<FileFilterRegion>& regions)
{
    for (std::size_t i = regions.size(); i-- > 0;) {
        for (std::size_t j = regions.size(); j-- > 0;) {
            if (j == i || !within(regions[i], regions[j]))
                continue;
            const auto& ignored = regions[j].ignore_child_paths;
            const bool in_ignored = std::any_of(ignored.begin(), ignored.end(),
                [&](const std::string& path) { return path_starts_with(regions[i].root_path, path); });
            if (!in_ignored) {
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        fw::yield();
    }
}

}

FileFilterDrive FileFilterDrive::operation_OR(const FileFilterDrive& other) const
{
    if (regions.empty())
        return FileFilterDrive(other);
    if (other.regions.empty())
        return FileFilterDrive(*this);
    FileFilterDrive result(*this);
    std::vector<FileFilterRegion> working = std::move(result.regions);
    working.insert(working.end(), other.regions.begin(), other.regions.end());
    drop_covered_ignored_paths(working);
    drop_held_regions(working);
    result.regions = std::move(working);
    return result;
}

}
