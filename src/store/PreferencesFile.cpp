#include "store/PreferencesFile.h"

#include "core/SaveChunkFile.h"
#include "framework/files/FileReplacement.h"
#include "store/PreferencesStream.h"
#include "store/SharingKeychain.h"

namespace movarn::store {

namespace {

fw::FolderItem preferences_file(const fw::FolderItem& folder)
{
    return fw::FolderItem(folder.NativePath() + "/" + std::string(kPreferencesFileName));
}

// Reads one candidate file; nothing when it cannot be opened.
std::optional<bool> read_into(const fw::FolderItem& item, PreferencesValues& values)
{
    PreferencesStream stream(item, PreferencesStream::Read);
    if (!stream.stream)
        return std::nullopt;
    const bool whole = stream.load_preferences(values);
    stream.close();
    return whole;
}

}

bool load_preferences_file(const fw::FolderItem& folder, PreferencesValues& values)
{
    const fw::FolderItem file = preferences_file(folder);
    const PreferencesValues before = values;
    std::optional<PreferencesValues> partial;
    std::optional<PreferencesValues> whole;
    fw::FileReplacement(file).recover([&](const fw::FolderItem& item) {
        PreferencesValues attempt = before;
        const std::optional<bool> read = read_into(item, attempt);
        if (read && *read)
            whole = std::move(attempt);
        else if (read && item == file)
            partial = std::move(attempt);
        return read.value_or(false);
    });
    if (whole)
        values = std::move(*whole);
    else if (partial)
        values = std::move(*partial);
    // A keychain that does not answer leaves the password as it was, not
    // known to be empty.
    if (values.password_in_keychain) {
        if (auto found = SharingStuff::Keychain_look_up_password(SharingStuff::kSharingPasswordAccount)) {
            values.sharing.SharedPassword = std::move(*found);
            values.sharing.shared_password_known = true;
        }
    }
    return whole.has_value();
}

fw::Result<void> save_preferences_file(const fw::FolderItem& folder, const PreferencesValues& values)
{
    const std::string& password = values.sharing.SharedPassword;
    if (!password.empty())
        SharingStuff::Keychain_add(SharingStuff::kSharingPasswordAccount, password);
    else if (values.sharing.shared_password_known)
        SharingStuff::Keychain_delete(SharingStuff::kSharingPasswordAccount);
    return core::save_chunk_file<PreferencesStream>(preferences_file(folder),
        [&](PreferencesStream& stream) { stream.save_preferences(values); });
}

std::optional<double> preferences_file_version(const fw::FolderItem& folder)
{
    const fw::FolderItem file = preferences_file(folder);
    std::optional<double> version;
    const auto probe = [&](const fw::FolderItem& item) {
        PreferencesStream stream(item, PreferencesStream::Read);
        if (stream.stream)
            version = stream.load_version_number();
    };
    fw::FileReplacement(file).recover([&](const fw::FolderItem& item) {
        PreferencesValues scratch;
        const bool whole = read_into(item, scratch).value_or(false);
        if (whole || item == file)
            probe(item);
        return whole;
    });
    return version;
}

}
