#include "framework/keychain/Keychain.h"
#include "store/ChunkBytes.h"
#include "store/PreferencesFile.h"
#include "store/PreferencesStream.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>

using movarn::store::load_preferences_file;
using movarn::store::PreferencesValues;
using movarn::store::save_preferences_file;
using movarn::test::read_file;
using movarn::test::TempDir;
using movarn::test::write_file;
using namespace movarn::test::chunk_bytes;

namespace {

const fw::KeychainItem kSharingItem { "Movarn", "Sharing Password" };

struct Fixture {
    TempDir dir;
    fw::MemoryKeychain keychain;
    fw::ScopedOverride<fw::Keychain> installed { fw::keychain_in_use, keychain };

    [[nodiscard]] std::string path(const char* name = "Movarn Settings") const { return dir.path() + "/" + name; }
    [[nodiscard]] bool has(const char* name) const { return dir.child(name).Exists(); }
    [[nodiscard]] std::optional<std::string> kept_password()
    {
        auto found = keychain.FindPassword(kSharingItem);
        return found.ok() ? found.value() : std::nullopt;
    }
};

PreferencesValues with_share_name(const std::string& name)
{
    PreferencesValues values;
    values.VersionNumber = 7.02;
    values.sharing.ShareName = name;
    return values;
}

// An older file whose password field still holds the password.
std::string older_file_with_password(const std::string& password)
{
    const std::string head = chunk("head", 0, boolean(false) + boolean(true) + boolean(true) + boolean(true) + str("Den") + str(password));
    return chunk("pref", 2, chunk("head", 0, f64(6.3) + f64(6.5)) + chunk("shre", 1, head));
}

}

TEST(PreferencesFile, PasswordLivesInTheKeychainOnly)
{
    Fixture f;
    PreferencesValues values = with_share_name("Den");
    values.sharing.SharedPassword = "s3cret-pass";
    ASSERT_TRUE(save_preferences_file(f.dir.folder(), values).ok());
    EXPECT_EQ(read_file(f.path()).find("s3cret-pass"), std::string::npos);
    EXPECT_EQ(f.kept_password(), "s3cret-pass");

    PreferencesValues back;
    ASSERT_TRUE(load_preferences_file(f.dir.folder(), back));
    EXPECT_EQ(back.sharing.SharedPassword, "s3cret-pass");

    back.sharing.SharedPassword.clear();
    ASSERT_TRUE(save_preferences_file(f.dir.folder(), back).ok());
    EXPECT_EQ(f.kept_password(), std::nullopt) << "an empty password removes the item";
}

TEST(PreferencesFile, WithoutAKeychainThePasswordIsNotKept)
{
    Fixture f;
    f.keychain.set_available(false);
    PreferencesValues values = with_share_name("Den");
    values.sharing.SharedPassword = "s3cret-pass";
    ASSERT_TRUE(save_preferences_file(f.dir.folder(), values).ok());
    EXPECT_EQ(read_file(f.path()).find("s3cret-pass"), std::string::npos);

    PreferencesValues back;
    ASSERT_TRUE(load_preferences_file(f.dir.folder(), back));
    EXPECT_EQ(back.sharing.SharedPassword, "") << "the user is asked again";
    EXPECT_EQ(back.sharing.ShareName, "Den");
}

// A keychain that answers until told to fail look-ups or stores, as a
// Secret Service that starts late or an unlock prompt the user dismissed.
class UnreliableKeychain final : public fw::Keychain {
public:
    fw::Result<void> AddPassword(const fw::KeychainItem& item, std::string_view password) override
    {
        if (failing_adds)
            return fw::Error { EACCES, "the keychain is locked" };
        return kept.AddPassword(item, password);
    }
    fw::Result<std::optional<std::string>> FindPassword(const fw::KeychainItem& item) override
    {
        if (failing_look_ups)
            return fw::Error { EACCES, "the keychain is locked" };
        return kept.FindPassword(item);
    }
    fw::Result<void> Remove(const fw::KeychainItem& item) override { return kept.Remove(item); }

    fw::MemoryKeychain kept;
    bool failing_look_ups { false };
    bool failing_adds { false };
};

TEST(PreferencesFile, KeychainThatCannotAnswerNeverCostsTheStoredPassword)
{
    struct Case {
        const char* name;
        bool look_up_fails;
        bool add_fails;
        std::string new_password;
        std::optional<std::string> kept;
    };
    const Case cases[] = {
        { "look-up fails, nothing changed", true, false, "", "stored" },
        { "look-up fails, then a new password", true, false, "newer", "newer" },
        { "store fails", false, true, "newer", "stored" },
        { "look-up works, the user cleared it", false, false, "", std::nullopt },
        { "look-up works, a new password", false, false, "newer", "newer" },
    };
    for (const Case& c : cases) {
        TempDir dir;
        UnreliableKeychain keychain;
        fw::ScopedOverride installed(fw::keychain_in_use, keychain);
        PreferencesValues values = with_share_name("Den");
        values.sharing.SharedPassword = "stored";
        ASSERT_TRUE(save_preferences_file(dir.folder(), values).ok());

        keychain.failing_look_ups = c.look_up_fails;
        PreferencesValues back;
        ASSERT_TRUE(load_preferences_file(dir.folder(), back)) << c.name;
        EXPECT_EQ(back.sharing.SharedPassword, c.look_up_fails ? "" : "stored") << c.name;
        keychain.failing_look_ups = false;
        keychain.failing_adds = c.add_fails;
        if (c.new_password != back.sharing.SharedPassword) {
            back.sharing.SharedPassword = c.new_password;
            back.sharing.shared_password_known = true;
        }
        ASSERT_TRUE(save_preferences_file(dir.folder(), back).ok()) << c.name;
        auto found = keychain.kept.FindPassword(kSharingItem);
        ASSERT_TRUE(found.ok());
        EXPECT_EQ(found.value(), c.kept) << c.name;
    }
}

TEST(PreferencesFile, OlderPasswordMovesToTheKeychain)
{
    Fixture f;
    write_file(f.path(), older_file_with_password("old secret"));
    PreferencesValues values;
    ASSERT_TRUE(load_preferences_file(f.dir.folder(), values));
    EXPECT_EQ(values.sharing.SharedPassword, "old secret");
    EXPECT_EQ(f.kept_password(), std::nullopt);

    ASSERT_TRUE(save_preferences_file(f.dir.folder(), values).ok());
    EXPECT_EQ(read_file(f.path()).find("old secret"), std::string::npos);
    EXPECT_EQ(f.kept_password(), "old secret");
}

TEST(PreferencesFile, FailedSaveKeepsThePreviousFile)
{
    Fixture f;
    ASSERT_TRUE(save_preferences_file(f.dir.folder(), with_share_name("Before")).ok());
    const std::string before = read_file(f.path());
    fw::Result<void> saved;
    {
        movarn::test::FileSizeLimit disk_full(64);
        saved = save_preferences_file(f.dir.folder(), with_share_name("After"));
    }
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(read_file(f.path()), before);
    EXPECT_FALSE(f.has("Movarn Settings (new)"));
}

TEST(PreferencesFile, LeftoversOfAnInterruptedSaveAreRecovered)
{
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::optional<std::string> fresh;
        std::optional<std::string> old;
        bool loads;
        std::string share_name;
    };
    Fixture writer;
    ASSERT_TRUE(save_preferences_file(writer.dir.folder(), with_share_name("Newer")).ok());
    const std::string newer = read_file(writer.path());
    ASSERT_TRUE(save_preferences_file(writer.dir.folder(), with_share_name("Older")).ok());
    const std::string older = read_file(writer.path());
    const std::string damaged = newer.substr(0, newer.size() / 2);
    const Case cases[] = {
        { "(new) beside no file", std::nullopt, newer, std::nullopt, true, "Newer" },
        { "(new) beside a damaged file", damaged, newer, older, true, "Newer" },
        { "(old) beside no file", std::nullopt, damaged, older, true, "Older" },
        { "nothing readable", damaged, damaged, std::nullopt, false, "" },
    };
    for (const Case& c : cases) {
        Fixture f;
        const auto put = [&](const char* name, const std::optional<std::string>& bytes) {
            if (bytes)
                write_file(f.path(name), *bytes);
        };
        put("Movarn Settings", c.file);
        put("Movarn Settings (new)", c.fresh);
        put("Movarn Settings (old)", c.old);
        PreferencesValues values;
        EXPECT_EQ(load_preferences_file(f.dir.folder(), values), c.loads) << c.name;
        EXPECT_EQ(values.sharing.ShareName, c.share_name) << c.name;
        if (c.loads) {
            EXPECT_EQ(movarn::store::preferences_file_version(f.dir.folder()), 6.3) << c.name;
            EXPECT_EQ(read_file(f.path()), c.share_name == "Newer" ? newer : older) << c.name << ": it takes the name";
        }
    }
}

TEST(PreferencesFile, VersionProbe)
{
    Fixture f;
    EXPECT_EQ(movarn::store::preferences_file_version(f.dir.folder()), std::nullopt) << "no file";
    write_file(f.path(), chunk("pref", 1, chunk("head", 0, f64(7.03) + f64(7.03))));
    EXPECT_EQ(movarn::store::preferences_file_version(f.dir.folder()), 7.03);
    write_file(f.path(), "not a preferences file");
    EXPECT_EQ(movarn::store::preferences_file_version(f.dir.folder()), 7.02);
}
