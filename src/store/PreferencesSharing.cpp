#include "store/PreferencesStream.h"

#include "core/ChunkWalk.h"
#include "core/FourCharCode.h"
#include "model/FileLocation.h"

namespace movarn::store {

using core::four_char_code;

namespace {

// The smallest stored location: an empty path (8 bytes) and no alias (4).
constexpr std::uint64_t kSmallestLocation = 12;

}

void PreferencesStream::read_sharing(std::int32_t count, PreferencesValues& values)
{
    core::for_each_child(*this, count, [&](std::uint32_t tag, std::int32_t children) {
        if (tag == four_char_code("head")) {
            read_sharing_head(values);
        } else if (tag == four_char_code("gipf") && children > 0) {
            RemotePeers peers;
            load_global_ips_from(*this, peers);
            values.peers = std::move(peers);
        }
    });
}

// The password field is empty in every file this writer makes; only files
// of older versions carry the password itself, which then moves to the
// keychain at the next write.
void PreferencesStream::read_sharing_head(PreferencesValues& values)
{
    SharingStuff::Settings& sharing = values.sharing;
    values.DisplayShared = readBooleanByte();
    values.ShareMovies = readBooleanByte();
    (void)readBooleanByte();
    sharing.ShareLocalNetwork = true;
    sharing.RequirePassword = readBooleanByte();
    sharing.ShareName = readString();
    std::string password = readString();
    values.password_in_keychain = password.empty();
    if (!password.empty()) {
        sharing.SharedPassword = std::move(password);
        sharing.shared_password_known = true;
    }
}

void PreferencesStream::write_sharing(const PreferencesValues& values)
{
    const SharingStuff::Settings& sharing = values.sharing;
    pushHierarchy(four_char_code("shre"));
    pushHierarchy(four_char_code("head"));
    writeBooleanByte(values.DisplayShared);
    writeBooleanByte(values.ShareMovies);
    writeBooleanByte(sharing.ShareLocalNetwork);
    writeBooleanByte(sharing.RequirePassword);
    writeString(sharing.ShareName);
    writeString({});
    popHierarchy();

    pushHierarchy(four_char_code("gipf"));
    save_global_ips_to(*this, values.peers);
    popHierarchy();
    popHierarchy();
}

void PreferencesStream::read_software_update(Variables::Settings& settings)
{
    fw::BinaryStream& in = checked();
    settings.SoftwareUpdateCanCheck = readBooleanByte();
    settings.SoftwareUpdateCheckPeriod = in.ReadInt8();
    settings.SoftwareUpdateLastError = in.ReadInt16();
    settings.SoftwareUpdateLastCheck = in.ReadDouble();
}

void PreferencesStream::write_software_update(const Variables::Settings& settings)
{
    fw::BinaryStream& out = checked();
    pushHierarchy(four_char_code("updt"));
    writeBooleanByte(settings.SoftwareUpdateCanCheck);
    out.WriteInt8(static_cast<std::int8_t>(settings.SoftwareUpdateCheckPeriod));
    out.WriteInt16(static_cast<std::int16_t>(settings.SoftwareUpdateLastError));
    out.WriteDouble(settings.SoftwareUpdateLastCheck);
    popHierarchy();
}

// A count below 0 gives an empty list; one that the chunk cannot hold fails
// the read before anything is allocated for it. The list never holds an
// entry that was not read.
void PreferencesStream::read_private_folders(Variables::Settings& settings)
{
    const std::int32_t count = checked().ReadInt32();
    settings.PrivateFolders.clear();
    if (count <= 0)
        return;
    if (static_cast<std::uint64_t>(count) > bytes_left_in_hierarchy() / kSmallestLocation)
        throw core::StringBinaryStreamException();
    settings.PrivateFolders.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        model::FileLocation location;
        location.load(*this);
        settings.PrivateFolders.push_back(std::move(location));
    }
}

void PreferencesStream::write_private_folders(const Variables::Settings& settings)
{
    pushHierarchy(four_char_code("priv"));
    checked().WriteInt32(static_cast<std::int32_t>(settings.PrivateFolders.size()));
    for (const model::FileLocation& location : settings.PrivateFolders)
        location.save(*this);
    popHierarchy();
}

}
