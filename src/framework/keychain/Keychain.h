#pragma once

#include "framework/base/Replaceable.h"
#include "framework/base/Result.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace fw {

// One stored password: the service that owns it and the account it is for.
struct KeychainItem {
    std::string ServiceName;
    std::string AccountName;
};

// The user's store of passwords (the freedesktop Secret Service). Passwords
// never go into the program's own files: where no store answers, a password
// is simply not kept, and the user is asked for it again later.
class Keychain {
public:
    virtual ~Keychain() = default;

    // Stores the password, replacing one stored before for the same item.
    virtual Result<void> AddPassword(const KeychainItem& item, std::string_view password) = 0;
    // The stored password, nothing when none is stored, or an error when
    // the store cannot be reached.
    virtual Result<std::optional<std::string>> FindPassword(const KeychainItem& item) = 0;
    // Removes the password; a missing one is not an error.
    virtual Result<void> Remove(const KeychainItem& item) = 0;
};

// The keychain in use: the Secret Service unless a test installed another
// with ScopedOverride(keychain_in_use, memory_keychain).
extern Replaceable<Keychain> keychain_in_use;
[[nodiscard]] inline Keychain& keychain() { return keychain_in_use.get(); }

// The Secret Service of the user's session, reached through libsecret.
[[nodiscard]] std::unique_ptr<Keychain> make_secret_service_keychain();

// A keychain held in memory, for tests. While unavailable it answers every
// call with an error, as a session without a Secret Service does.
class MemoryKeychain final : public Keychain {
public:
    Result<void> AddPassword(const KeychainItem& item, std::string_view password) override;
    Result<std::optional<std::string>> FindPassword(const KeychainItem& item) override;
    Result<void> Remove(const KeychainItem& item) override;

    void set_available(bool available) { m_available = available; }
    [[nodiscard]] std::size_t size() const { return m_passwords.size(); }

private:
    [[nodiscard]] Error unavailable() const;

    std::map<std::pair<std::string, std::string>, std::string> m_passwords;
    bool m_available { true };
};

}
