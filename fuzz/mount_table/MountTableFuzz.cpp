// Reads any text as the system's mount table (/proc/self/mountinfo), whose
// mount points come from disk labels anyone can write: finds files by their
// colon paths on the volumes read, and asks the folder walk's mount test
// for the kinds of a few folders.
#include "framework/files/AbsolutePath.h"
#include "framework/files/Volume.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

namespace {

void check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto volumes = fw::volumes_from_mountinfo(text);
    check(!volumes.empty() && volumes.front().name == "Computer" && volumes.front().mount_point == "/");
    std::set<std::string_view> mount_points;
    for (const fw::VolumeEntry& volume : volumes) {
        check(volume.mount_point.starts_with('/'));
        check(volume.name.find('/') == std::string::npos);
        check(mount_points.insert(volume.mount_point).second);
    }

    // A stored path on each volume leads below that volume's mount point.
    const fw::FixedVolumeTable table(volumes);
    const fw::ScopedOverride installed(fw::volume_table_in_use, table);
    for (const fw::VolumeEntry& volume : volumes) {
        std::string colon_path = volume.name;
        for (char& c : colon_path)
            c = c == ':' ? '/' : c;
        colon_path += ":Movies:clip.mov";
        if (const auto item = fw::GetTrueFolderItem(colon_path))
            check(item->NativePath().ends_with("/Movies/clip.mov"));
        (void)fw::display_path(colon_path);
    }

    const auto points = fw::MountPoints::from_mountinfo(text);
    for (const fw::VolumeEntry& volume : volumes)
        (void)points.kind_of(volume.mount_point);
    for (std::string_view folder : { "/", "/proc", "/home", "/media/disk" })
        (void)points.kind_of(folder);
    return 0;
}
