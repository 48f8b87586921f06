#pragma once

#include <optional>
#include <string>
#include <string_view>

// The sharing passwords in the user's keychain, under the program's own
// service "Movarn". Failures of the keychain are dropped here: a password
// that cannot be stored is not kept, and the user is asked for it again.
namespace movarn::SharingStuff {

// The account under which this computer's own sharing password is kept;
// shared playlists of other computers use other account names.
inline constexpr std::string_view kSharingPasswordAccount = "Sharing Password";

// Stores the password of the account, replacing the one stored before (a
// store that fails leaves that one); an empty account does nothing.
void Keychain_add(std::string_view account, std::string_view password);
// The password of the account; empty when the account is empty, no
// password is stored or the keychain cannot be reached.
[[nodiscard]] std::string Keychain_get_password(std::string_view account);
// The same, telling "none stored" (empty) from "the keychain did not
// answer" (nothing).
[[nodiscard]] std::optional<std::string> Keychain_look_up_password(std::string_view account);
// Removes the account's password; an empty account does nothing.
void Keychain_delete(std::string_view account);

}
