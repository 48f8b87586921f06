#include "import/filter/FilterTreeTest.h"

#include "import/filter/PathText.h"

#include <filesystem>
#include <sstream>

namespace movarn::test {

FilterTreeTest::FilterTreeTest()
{
    const std::string base = std::filesystem::canonical(disks.path()).string();
    for (const char* name : { "Sys", "Data" })
        std::filesystem::create_directories(base + "/" + name);
    volumes.set_volumes({ { "Sys", base + "/Sys" }, { "Data", base + "/Data" }, { "home", "/home" } });
    for (const char* folder : { "usr", "etc", "home/jo", "opt", "var" })
        make_folder("Sys", folder);

    current = add_library("Current");
    make_current(0);
}

fw::FolderItem FilterTreeTest::make_file(const std::string& volume, const std::string& path, std::size_t bytes) const
{
    const fw::FolderItem file = item(volume, path);
    std::filesystem::create_directories(std::filesystem::path(file.NativePath()).parent_path());
    write_file(file.NativePath(), std::string(bytes, '\0'));
    return file;
}

fw::FolderItem FilterTreeTest::make_folder(const std::string& volume, const std::string& path) const
{
    const fw::FolderItem folder = item(volume, path);
    std::filesystem::create_directories(folder.NativePath());
    return folder;
}

fw::FolderItem FilterTreeTest::item(const std::string& volume, const std::string& path) const
{
    return fw::FolderItem(root(volume) + (path.empty() ? "" : "/" + path));
}

std::string FilterTreeTest::root(const std::string& volume) const
{
    for (const fw::VolumeEntry& entry : volumes.volumes()) {
        if (entry.name == volume)
            return entry.mount_point;
    }
    return {};
}

model::SmartDataClass FilterTreeTest::rule(const std::string& text)
{
    model::SmartDataClass made;
    std::istringstream parts(text);
    std::string code;
    parts >> code;
    made.act = std::stoi(code.substr(0, code.find('/')));
    made.crit = std::stoi(code.substr(code.find('/') + 1));
    std::string rest;
    std::getline(parts >> std::ws, rest);
    if (made.act == 1 || made.act == 13) {
        made.dat = rest;
        return made;
    }
    std::istringstream numbers(rest);
    numbers >> made.num;
    std::string second;
    if (numbers >> second) {
        if (second == "GB")
            made.bool_ = true;
        else
            made.num2 = std::stod(second);
    }
    return made;
}

void FilterTreeTest::use_filter(std::int32_t any, const std::vector<std::string>& rules, bool enable_rules)
{
    auto filter = std::make_shared<library::FileFilter>();
    filter->smartAny = any;
    filter->enable_rules = enable_rules;
    for (const std::string& text : rules)
        filter->smartClass.push_back(rule(text));
    current->file_filter = filter;
    prepared.prepare_file_filter(walk);
}

import::FileFilterFacts FilterTreeTest::facts_of(const fw::FolderItem& file, bool known_depth) const
{
    import::FileFilterFacts facts = import::FileFilterFacts::of_file(file);
    if (known_depth)
        facts.file_filter_hierarchy_depth = import::folder_depth(file.Parent()->AbsolutePath());
    const std::optional<fw::VolumeEntry> volume = fw::volume_of(file);
    if (volume && prepared.is_system_volume) {
        const auto found = prepared.is_system_volume->find(volume->mount_point);
        facts.file_filter_is_system_volume = found != prepared.is_system_volume->end() && found->second;
    }
    return facts;
}

}
