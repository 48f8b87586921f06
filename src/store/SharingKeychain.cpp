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
    // Never removed first: the store replaces an item of the same account,
    // and a store that fails then keeps the old password.
    if (const auto added = fw::keychain().AddPassword(item_for(account), password); !added.ok())
        note_failure(added.error());
}

std::string Keychain_get_password(std::string_view account)
{
    return Keychain_look_up_password(account).value_or(std::string());
}

std::optional<std::string> Keychain_look_up_password(std::string_view account)
{
    if (account.empty())
        return std::string();
    auto found = fw::keychain().FindPassword(item_for(account));
    if (!found.ok()) {
        note_failure(found.error());
        return std::nullopt;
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
