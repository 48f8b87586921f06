#include "import/filter/ScanPlanText.h"

#include <sstream>

namespace movarn::test {

std::string regions_text(const import::FileFilterDrive& drive)
{
    if (drive.regions.empty())
        return "-";
    std::string text;
    for (const import::FileFilterRegion& region : drive.regions) {
        if (!text.empty())
            text += " | ";
        text += region.root_path;
        for (const std::string& ignored : region.ignore_child_paths)
            text += " -" + ignored;
    }
    return text;
}

std::string drives_text(const import::FileFilterCache& plan)
{
    std::string text;
    for (const import::FileFilterDrive& drive : plan.scan_drives)
        text += (text.empty() ? "" : " ") + drive.name + "{" + regions_text(drive) + "}";
    return text;
}

std::string flags_on(const import::FileFilterCache& plan)
{
    std::string text;
    for (std::size_t flag = 0; flag < 56; ++flag) {
        if (plan.scan_formats[flag])
            text += (text.empty() ? "" : " ") + std::to_string(flag);
    }
    return text;
}

import::FileFilterCache plan_over(std::initializer_list<const char*> volumes)
{
    import::FileFilterCache plan;
    for (const char* volume : volumes)
        plan.scan_drives.emplace_back(volume, std::string("/volumes/") + volume);
    return plan;
}

import::FileFilterDrive drive_of(const std::string& regions)
{
    import::FileFilterDrive drive("Disk", "/volumes/Disk");
    drive.regions.clear();
    std::istringstream parts(regions);
    std::string word;
    while (parts >> word) {
        if (word == "|")
            continue;
        if (word.front() == '-')
            drive.regions.back().ignore_child_paths.push_back(word.substr(1));
        else
            drive.regions.emplace_back(word);
    }
    return drive;
}

}
