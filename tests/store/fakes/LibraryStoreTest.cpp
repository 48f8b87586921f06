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

}
