#include "framework/keychain/Keychain.h"

#include <cerrno>

namespace fw {

namespace {

Keychain& secret_service()
{
    static const std::unique_ptr<Keychain> instance = make_secret_service_keychain();
    return *instance;
}

}

constinit Replaceable<Keychain> keychain_in_use { secret_service };

Error MemoryKeychain::unavailable() const
{
    return Error { EHOSTUNREACH, "no keychain answers" };
}

Result<void> MemoryKeychain::AddPassword(const KeychainItem& item, std::string_view password)
{
    if (!m_available)
        return unavailable();
    m_passwords[{ item.ServiceName, item.AccountName }] = std::string(password);
    return {};
}

Result<std::optional<std::string>> MemoryKeychain::FindPassword(const KeychainItem& item)
{
    if (!m_available)
        return unavailable();
    const auto found = m_passwords.find({ item.ServiceName, item.AccountName });
    if (found == m_passwords.end())
        return std::optional<std::string>();
    return std::optional<std::string>(found->second);
}

Result<void> MemoryKeychain::Remove(const KeychainItem& item)
{
    if (!m_available)
        return unavailable();
    m_passwords.erase({ item.ServiceName, item.AccountName });
    return {};
}

}
