#pragma once

#include "framework/base/Replaceable.h"

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Volumes: the mounted file systems the program names in its stored paths.
//
// A volume is the root file system or a file system mounted at or below
// /media, /run/media or /mnt (where desktops and users mount disks); every
// other mount (/home, /boot, network shares elsewhere) is a folder of the
// volume that holds its mount point, so a stored path never depends on how
// the system is partitioned. Pseudo file systems are never volumes. A volume
// is named by the last component of its mount point (the disk's label, for
// disks the desktop mounts); the root file system is always named
// kStartupVolumeName.
namespace fw {

inline constexpr std::string_view kStartupVolumeName = "Computer";

struct VolumeEntry {
    std::string name;
    std::string mount_point;   // absolute, no trailing slash except for "/"

    friend bool operator==(const VolumeEntry&, const VolumeEntry&) = default;
};

// Where the volumes come from: the system's mount table, or a fake that a
// test installs. Entry 0 is the startup volume, mounted at "/".
class VolumeTable {
public:
    virtual ~VolumeTable() = default;
    [[nodiscard]] virtual std::vector<VolumeEntry> volumes() const = 0;
};

// The table in use: the system's, read again whenever the mount table
// changes, unless a test installed another with
// ScopedOverride(volume_table_in_use, table). Safe to use from any thread.
extern Replaceable<const VolumeTable> volume_table_in_use;
[[nodiscard]] inline const VolumeTable& volume_table() { return volume_table_in_use.get(); }

// A fixed list of volumes, for tests.
class FixedVolumeTable final : public VolumeTable {
public:
    explicit FixedVolumeTable(std::vector<VolumeEntry> entries) : m_entries(std::move(entries)) { }
    [[nodiscard]] std::vector<VolumeEntry> volumes() const override { return m_entries; }
    void set_volumes(std::vector<VolumeEntry> entries) { m_entries = std::move(entries); }

private:
    std::vector<VolumeEntry> m_entries;
};

// The framework's VolumeCount and Volume(i): the root folder of volume i,
// counted from 0 (0 is the startup volume); nil outside 0 to count - 1.
[[nodiscard]] int VolumeCount();
[[nodiscard]] std::optional<FolderItem> Volume(int index);

// The volume that holds the item: the one mounted deepest above its path.
// Nil when no volume holds it (only possible with a fake table).
[[nodiscard]] std::optional<VolumeEntry> volume_of(const FolderItem& item);
// The same for an absolute path already normalised, links resolved.
[[nodiscard]] std::optional<VolumeEntry> volume_holding(std::string_view canonical_path);
// The name of the volume mounted at that folder, nil when none is.
[[nodiscard]] std::optional<std::string> volume_name_at(std::string_view mount_point);

// Bytes free for an unprivileged user on the file system holding the item
// (statvfs); nil when that cannot be asked.
[[nodiscard]] std::optional<std::uint64_t> VolumeFreeSize(const FolderItem& item);
// Bytes the item occupies on its file system (allocated blocks, st_blocks);
// for a folder, everything inside it, symbolic links not followed.
[[nodiscard]] std::uint64_t PhysicalFileTotalLength(const FolderItem& item);

// The system's mount table in the form /proc/self/mountinfo has, turned into
// volumes by the rules above. Exposed for tests of those rules.
[[nodiscard]] std::vector<VolumeEntry> volumes_from_mountinfo(std::string_view mountinfo);

}
