#include "engine/io/SecretServiceStore.h"

#include "engine/core/Log.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace engine {

namespace {

const SecretSchema* Schema() {
    // Zero-initialised, so the attribute list ends with a null name and the private fields are 0.
    static const SecretSchema schema = [] {
        SecretSchema sc{};
        sc.name = "org.halvane.Credential";
        sc.flags = SECRET_SCHEMA_NONE;
        sc.attributes[0] = {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING};
        sc.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return sc;
    }();
    return &schema;
}

// Only the error's own message is logged: libsecret never puts the secret into it.
void LogFailure(const char* what, GError* error) {
    LogWarning(std::string("Secret Service: ") + what + " failed" +
               (error ? std::string(": ") + error->message : ""));
    if (error) {
        g_error_free(error);
    }
}

} // namespace

SecretServiceStore::SecretServiceStore(const std::filesystem::path& dataFolder)
    : folder(std::filesystem::absolute(dataFolder).lexically_normal().string()), fallback(dataFolder) {}

std::unique_ptr<SecretServiceStore> SecretServiceStore::Connect(const std::filesystem::path& dataFolder) {
    // Without a session bus, GLib would try to launch one (and wait for an X display); the file
    // store serves instead.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        return nullptr;
    }
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!service) {
        if (error) {
            Log(std::string("No Secret Service on the session bus (") + error->message +
                "); credentials go to a file");
            g_error_free(error);
        }
        return nullptr;
    }
    g_object_unref(service);
    return std::unique_ptr<SecretServiceStore>(new SecretServiceStore(dataFolder));
}

std::optional<std::string> SecretServiceStore::Get(std::string_view key) {
    const std::string k(key);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "folder", folder.c_str(), "key",
                                                k.c_str(), nullptr);
    if (error) {
        LogFailure("reading a credential", error);
        return fallback.Get(key);
    }
    if (secret) {
        std::string value(secret);
        secret_password_free(secret);
        return value;
    }
    // Set moves it over when the Secret Service takes it, and leaves it in the file otherwise.
    std::optional<std::string> old = fallback.Get(key);
    if (old) {
        Set(key, *old);
    }
    return old;
}

bool SecretServiceStore::Set(std::string_view key, std::string_view value) {
    const std::string k(key);
    const std::string v(value);
    const std::string label = "Halvane Heroes " + k;
    GError* error = nullptr;
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), v.c_str(), nullptr,
                                   &error, "folder", folder.c_str(), "key", k.c_str(), nullptr);
    if (!stored || error) {
        // A keyring without a usable default collection (or a refused unlock) must not cost the
        // player a remembered login: the private file keeps it, and a later read moves it over.
        LogFailure("storing a credential (it goes to the private file instead)", error);
        return fallback.Set(key, value);
    }
    fallback.Remove(key);
    return true;
}

bool SecretServiceStore::Remove(std::string_view key) {
    const std::string k(key);
    GError* error = nullptr;
    const gboolean removed = secret_password_clear_sync(Schema(), nullptr, &error, "folder", folder.c_str(),
                                                        "key", k.c_str(), nullptr);
    if (error) {
        LogFailure("removing a credential", error);
    }
    return fallback.Remove(key) || removed;
}

} // namespace engine
