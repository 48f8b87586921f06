// Reads any text as the system's mount table, as the volume list and the
// folder walk's mount test do, and asks for the kinds of a few folders.
#include "framework/files/Volume.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto volumes = fw::volumes_from_mountinfo(text);
    const auto points = fw::MountPoints::from_mountinfo(text);
    for (const fw::VolumeEntry& volume : volumes)
        (void)points.kind_of(volume.mount_point);
    for (std::string_view folder : { "/", "/proc", "/home", "/media/disk" })
        (void)points.kind_of(folder);
    return 0;
}
