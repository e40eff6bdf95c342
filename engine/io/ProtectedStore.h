#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where credentials (passwords, sign-in tokens) are kept, away from the plain preferences.
//
//   auto store = engine::ProtectedStore::Open(engine::DefaultDataFolder());
//   store->Set("Password", secret);
//   std::optional<std::string> p = store->Get("Password");
//
// Open picks the desktop's Secret Service (GNOME Keyring, KWallet...) when one answers on the
// session bus, else a file only the user may read ("protected/credentials.json", 0600, in a 0700
// folder under the given data folder). Entries are tied to that data folder, so a test or a
// second profile with another folder never sees the player's own credentials. Values are never
// logged or printed by any implementation. Main thread only.
class ProtectedStore {
public:
    enum class Backend { Automatic, File };

    virtual ~ProtectedStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) = 0;
    // Answer whether the value was stored.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    // Answers whether the key existed.
    virtual bool Remove(std::string_view key) = 0;
    // "secret-service" or "file", for diagnostics.
    virtual std::string_view kind() const = 0;

    bool Has(std::string_view key) { return Get(key).has_value(); }

    static std::unique_ptr<ProtectedStore> Open(const std::filesystem::path& dataFolder,
                                                Backend backend = Backend::Automatic);
};

} // namespace engine
