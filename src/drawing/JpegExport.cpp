#include "drawing/JpegExport.h"

#include "framework/base/Log.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "framework/image/JpegFile.h"
#include "framework/text/Text.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace movarn::Variables {

namespace {

constexpr int kDotsPerInch = 72;
// Of the file's name in the temporary one, which must stay within the
// system's 255 bytes with its "." + pid + ".tmp".
constexpr std::size_t kNameBytesInTemporary = 200;

}

bool exportAsMovarnJPEG(const fw::FolderItem& file, const fw::Picture& picture, int quality)
{
    const std::filesystem::path target(file.NativePath());
    // ".<name>.<pid>.tmp": hidden and unique to this process, so no other
    // writer picks it up, and one a dead process left is known as such.
    const std::string name = target.filename().string();
    const std::filesystem::path temporary = target.parent_path()
        / ("." + std::string(fw::text::left_bytes(name, kNameBytesInTemporary)) + "." + std::to_string(::getpid()) + ".tmp");
    const fw::Result<void> written = fw::SaveJPEG(picture, fw::FolderItem(temporary.string()), quality, kDotsPerInch);
    std::error_code error;
    if (written.ok())
        std::filesystem::rename(temporary, target, error);
    if (!written.ok() || error) {
        fw::log(fw::LogLevel::Warn, "movarn.util",
            "cannot write " + target.string() + ": " + (written.ok() ? error.message() : written.error().message));
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}
