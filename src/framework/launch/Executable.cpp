#include "framework/launch/Executable.h"

#include <filesystem>

namespace fw {

FolderItem ExecutableFile()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return FolderItem(error ? std::string() : path.string());
}

}
