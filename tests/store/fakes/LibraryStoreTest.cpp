#include "store/fakes/LibraryStoreTest.h"

#include <filesystem>

namespace movarn::test {

std::shared_ptr<library::LibraryClass> LibraryStoreTest::add_library(const std::string& name)
{
    auto library = std::make_shared<library::LibraryClass>();
    library->name = name;
    globals().LibraryData.push_back(library);
    return library;
}

void LibraryStoreTest::make_current(std::size_t index)
{
    globals().LibraryIndex = static_cast<std::int32_t>(index);
    globals().LibraryCurrent = globals().LibraryData[index];
}

fw::FolderItem LibraryStoreTest::make_media_folder(const std::string& path) const
{
    const fw::FolderItem folder = home_item(path);
    std::filesystem::create_directories(folder.NativePath() + "/All Videos");
    std::filesystem::create_directories(folder.NativePath() + "/Trash");
    return folder;
}

fw::FolderItem LibraryStoreTest::home_item(const std::string& path) const
{
    return fw::FolderItem(home.dir().path() + "/" + path);
}

std::shared_ptr<model::MovieDatabase> LibraryStoreTest::stored_row(const std::string& name, std::int32_t type,
    std::int32_t parent)
{
    auto row = std::make_shared<model::MovieDatabase>(false);
    row->name = name;
    row->type = type;
    row->parent = parent;
    rows().insert(rows().end() - 1, row);
    return row;
}

std::shared_ptr<model::MovieDatabase> LibraryStoreTest::stored_fixed_rows()
{
    for (const char* group : { "Authors", "Albums", "Genres", "Tags" })
        stored_row(group, 3);
    const auto updates_parent = static_cast<std::int32_t>(rows().size());
    stored_row("", 3);
    for (int n = 0; n < 10; ++n)
        stored_row("batch", 2, updates_parent);
    for (const char* problem : { "Duplicates", "Missing", "Other" })
        stored_row(problem, 2);
    return stored_row("", 2);
}

}
