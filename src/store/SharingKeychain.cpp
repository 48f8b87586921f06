#include "store/SharingKeychain.h"

#include "framework/base/Log.h"
#include "framework/keychain/Keychain.h"

namespace movarn::SharingStuff {

namespace {

constexpr const char* kService = "Movarn";
constexpr const char* kCategory = "movarn.store";

fw::KeychainItem item_for(std::string_view account)
{
    return { kService, std::string(account) };
}

void note_failure(const fw::Error& error)
{
    fw::log(fw::LogLevel::Warn, kCategory, error.message);
}

}

void Keychain_add(std::string_view account, std::string_view password)
{
    if (account.empty())
        return;
    fw::Keychain& keychain = fw::keychain();
    if (const auto removed = keychain.Remove(item_for(account)); !removed.ok())
        note_failure(removed.error());
    if (const auto added = keychain.AddPassword(item_for(account), password); !added.ok())
        note_failure(added.error());
}

std::string Keychain_get_password(std::string_view account)
{
    if (account.empty())
        return {};
    auto found = fw::keychain().FindPassword(item_for(account));
    if (!found.ok()) {
        note_failure(found.error());
        return {};
    }
    return found.value().value_or(std::string());
}

void Keychain_delete(std::string_view account)
{
    if (account.empty())
        return;
    if (const auto removed = fw::keychain().Remove(item_for(account)); !removed.ok())
        note_failure(removed.error());
}

}
