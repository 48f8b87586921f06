#include "framework/keychain/Keychain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using fw::KeychainItem;
using fw::MemoryKeychain;

namespace {

const KeychainItem kSharing { "Movarn", "Sharing Password" };
const KeychainItem kPlaylist { "Movarn", "Shared Playlist (abc)" };

std::optional<std::string> found(fw::Keychain& keychain, const KeychainItem& item)
{
    auto result = keychain.FindPassword(item);
    EXPECT_TRUE(result.ok());
    return result.ok() ? result.value() : std::nullopt;
}

// Points the session bus at a socket that does not exist, as on a machine
// with no desktop session.
class NoSessionBus final {
public:
    NoSessionBus()
    {
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            m_saved = old;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/movarn-test-bus", 1);
    }
    ~NoSessionBus()
    {
        if (m_saved)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", m_saved->c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    NoSessionBus(const NoSessionBus&) = delete;
    NoSessionBus& operator=(const NoSessionBus&) = delete;

private:
    std::optional<std::string> m_saved;
};

}

TEST(Keychain, MemoryKeychainKeepsOnePasswordPerItem)
{
    MemoryKeychain keychain;
    EXPECT_EQ(found(keychain, kSharing), std::nullopt);
    ASSERT_TRUE(keychain.AddPassword(kSharing, "first").ok());
    ASSERT_TRUE(keychain.AddPassword(kSharing, "second").ok());
    ASSERT_TRUE(keychain.AddPassword(kPlaylist, "other").ok());
    EXPECT_EQ(found(keychain, kSharing), "second");
    EXPECT_EQ(found(keychain, kPlaylist), "other");
    ASSERT_TRUE(keychain.Remove(kSharing).ok());
    ASSERT_TRUE(keychain.Remove(kSharing).ok()) << "removing a missing item is no error";
    EXPECT_EQ(found(keychain, kSharing), std::nullopt);
    EXPECT_EQ(keychain.size(), 1u);
}

TEST(Keychain, UnavailableKeychainKeepsNothing)
{
    MemoryKeychain keychain;
    keychain.set_available(false);
    EXPECT_FALSE(keychain.AddPassword(kSharing, "secret").ok());
    EXPECT_FALSE(keychain.FindPassword(kSharing).ok());
    EXPECT_FALSE(keychain.Remove(kSharing).ok());
    keychain.set_available(true);
    EXPECT_EQ(found(keychain, kSharing), std::nullopt);
}

TEST(Keychain, AnOverrideIsInstalledForItsScope)
{
    MemoryKeychain outer;
    MemoryKeychain inner;
    fw::ScopedOverride install_outer(fw::keychain_in_use, outer);
    {
        fw::ScopedOverride install_inner(fw::keychain_in_use, inner);
        EXPECT_EQ(&fw::keychain(), &inner);
    }
    EXPECT_EQ(&fw::keychain(), &outer);
}

TEST(Keychain, SecretServiceWithoutASessionAnswersErrors)
{
    NoSessionBus no_bus;
    const auto keychain = fw::make_secret_service_keychain();
    const fw::Result<void> stored = keychain->AddPassword(kSharing, "pa55-w0rd");
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().message.find("pa55-w0rd"), std::string::npos) << stored.error().message;
    EXPECT_FALSE(keychain->FindPassword(kSharing).ok());
    EXPECT_FALSE(keychain->Remove(kSharing).ok());
}
