#include "framework/keychain/Keychain.h"

#include <libsecret/secret.h>

#include <cerrno>

namespace fw {

namespace {

// Items are found by the service and account attributes, so that another
// program's items of the same account are never touched.
const SecretSchema* schema()
{
    static const SecretSchema instance = [] {
        SecretSchema made {};
        made.name = "org.movarn.Password";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = { "service", SECRET_SCHEMA_ATTRIBUTE_STRING };
        made.attributes[1] = { "account", SECRET_SCHEMA_ATTRIBUTE_STRING };
        return made;
    }();
    return &instance;
}

// Takes ownership of a GError; the message never holds the password.
Error error_from(GError* error, const char* what)
{
    std::string message = std::string(what) + ": " + (error ? error->message : "unknown error");
    const int code = error ? error->code : 0;
    if (error)
        g_error_free(error);
    return Error { code != 0 ? code : EIO, std::move(message) };
}

class SecretServiceKeychain final : public Keychain {
public:
    Result<void> AddPassword(const KeychainItem& item, std::string_view password) override
    {
        const std::string label = item.ServiceName + " password for " + item.AccountName;
        const std::string secret(password);
        GError* error = nullptr;
        const gboolean stored = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
            secret.c_str(), nullptr, &error, "service", item.ServiceName.c_str(), "account",
            item.AccountName.c_str(), nullptr);
        if (!stored || error)
            return error_from(error, "cannot store the password");
        return {};
    }

    Result<std::optional<std::string>> FindPassword(const KeychainItem& item) override
    {
        GError* error = nullptr;
        gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "service", item.ServiceName.c_str(),
            "account", item.AccountName.c_str(), nullptr);
        if (error) {
            if (found)
                secret_password_free(found);
            return error_from(error, "cannot look up the password");
        }
        if (!found)
            return std::optional<std::string>();
        std::optional<std::string> password(found);
        secret_password_free(found);
        return password;
    }

    Result<void> Remove(const KeychainItem& item) override
    {
        GError* error = nullptr;
        secret_password_clear_sync(schema(), nullptr, &error, "service", item.ServiceName.c_str(), "account",
            item.AccountName.c_str(), nullptr);
        if (error)
            return error_from(error, "cannot remove the password");
        return {};
    }
};

}

std::unique_ptr<Keychain> make_secret_service_keychain()
{
    return std::make_unique<SecretServiceKeychain>();
}

}
