#include "framework/files/AliasRecord.h"

#include "framework/files/Volume.h"
#include "framework/files/backend/AliasSearch.h"
#include "framework/files/backend/PathNames.h"
#include "framework/io/ByteOrder.h"
#include "framework/text/Text.h"

#include <sys/stat.h>

namespace fw {

namespace {

constexpr std::string_view kMagic = "MvAl";
constexpr std::uint16_t kFlagFolder = 1;
constexpr std::size_t kFixedSize = 4 + 2 + 2 + 8 + 8 + 8;

template<typename T>
void append(std::string& out, T value)
{
    std::uint8_t bytes[sizeof(T)];
    store_ordered(bytes, value, false);
    out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

void append_text(std::string& out, std::string_view text)
{
    append(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// Reads big-endian fields from untrusted bytes; any read past the end
// makes the whole record invalid.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) { }

    template<typename T>
    T read()
    {
        if (!has(sizeof(T)))
            return T {};
        const T value = load_ordered<T>(m_bytes.data() + m_offset, false);
        m_offset += sizeof(T);
        return value;
    }

    std::string read_text()
    {
        const auto length = read<std::uint32_t>();
        if (!has(length))
            return {};
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_offset), length);
        m_offset += length;
        return text;
    }

    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool at_end() const { return m_failed || m_offset >= m_bytes.size(); }

private:
    bool has(std::size_t count)
    {
        if (m_failed || m_bytes.size() - m_offset < count)
            m_failed = true;
        return !m_failed;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_offset { 0 };
    bool m_failed { false };
};

// A path below a volume must stay below it: plain names only.
bool is_plain_relative_path(std::string_view path)
{
    if (path.empty())
        return true;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos)
            return false;
        start = slash + 1;
    }
    return true;
}

std::string path_below(const std::string& path, const std::string& mount_point)
{
    if (mount_point == "/")
        return path.substr(1);
    return path.size() > mount_point.size() ? path.substr(mount_point.size() + 1) : std::string();
}

std::optional<FileReference> reference_at(std::string path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileReference { std::move(path), static_cast<std::uint64_t>(info.st_dev),
        static_cast<std::uint64_t>(info.st_ino) };
}

}

std::optional<AliasRecord> AliasRecord::make(const FileReference& target)
{
    if (!target)
        return std::nullopt;
    const std::string path = backend::canonical_location(target.path);
    struct stat info {};
    const auto volume = volume_holding(path);
    if (::lstat(path.c_str(), &info) != 0 || !volume)
        return std::nullopt;
    AliasRecord record;
    record.absolute_path = FolderItem(path).AbsolutePath();
    record.volume_name = volume->name;
    record.path_below_volume = path_below(path, volume->mount_point);
    record.device = static_cast<std::uint64_t>(info.st_dev);
    record.inode = static_cast<std::uint64_t>(info.st_ino);
    record.is_folder = S_ISDIR(info.st_mode);
    record.birth_time_ns = backend::birth_time_ns(path);
    record.size = record.is_folder ? 0 : static_cast<std::uint64_t>(info.st_size);
    return record;
}

std::optional<AliasRecord> AliasRecord::from_bytes(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kFixedSize || std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) != kMagic)
        return std::nullopt;
    Reader reader(bytes.subspan(4));
    AliasRecord record;
    const auto version = reader.read<std::uint16_t>();
    const auto flags = reader.read<std::uint16_t>();
    record.is_folder = flags & kFlagFolder;
    record.device = reader.read<std::uint64_t>();
    record.inode = reader.read<std::uint64_t>();
    record.size = reader.read<std::uint64_t>();
    record.absolute_path = reader.read_text();
    record.volume_name = reader.read_text();
    record.path_below_volume = reader.read_text();
    if (!reader.at_end())
        record.birth_time_ns = reader.read<std::uint64_t>();
    if (version == 0 || reader.failed() || !is_plain_relative_path(record.path_below_volume))
        return std::nullopt;
    return record;
}

std::string AliasRecord::to_bytes() const
{
    std::string out(kMagic);
    append(out, kVersion);
    append(out, static_cast<std::uint16_t>(is_folder ? kFlagFolder : 0));
    append(out, device);
    append(out, inode);
    append(out, size);
    append_text(out, absolute_path);
    append_text(out, volume_name);
    append_text(out, path_below_volume);
    append(out, birth_time_ns);
    return out;
}

std::optional<AliasResolution> AliasRecord::resolve() const
{
    if (!is_plain_relative_path(path_below_volume))
        return std::nullopt;
    const auto volumes = volume_table().volumes();
    const auto resolved = [this](FileReference target) {
        AliasResolution resolution { std::move(target), std::nullopt };
        if (auto current = make(resolution.target); current && *current != *this)
            resolution.updated = std::move(current);
        return resolution;
    };

    std::optional<FileReference> at_path;
    for (const auto& volume : volumes) {
        if (!text::equals_ci(volume.name, volume_name))
            continue;
        const std::string path = path_below_volume.empty() ? volume.mount_point
            : volume.mount_point == "/"                     ? "/" + path_below_volume
                                                            : volume.mount_point + "/" + path_below_volume;
        auto here = reference_at(path);
        if (here && here->device == device && here->inode == inode)
            return resolved(std::move(*here));
        if (here && !at_path)
            at_path = std::move(here);
    }
    if (at_path)
        return resolved(std::move(*at_path));
    if (auto found = backend::find_by_identity(*this, volumes))
        return resolved(std::move(*found));
    return std::nullopt;
}

}
