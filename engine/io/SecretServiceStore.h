#pragma once

#include "engine/io/FileProtectedStore.h"

#include <memory>

namespace engine {

// Credentials in the desktop's Secret Service through libsecret, one item per key, found by the
// attributes "folder" (the data folder) and "key". When the Secret Service refuses to store (no
// default collection, unlock refused) the private file keeps the value; a key missing from the
// Secret Service but present in that file is moved over on first read.
class SecretServiceStore : public ProtectedStore {
public:
    // nullptr when no Secret Service answers on the session bus.
    static std::unique_ptr<SecretServiceStore> Connect(const std::filesystem::path& dataFolder);

    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Remove(std::string_view key) override;
    std::string_view kind() const override { return "secret-service"; }

private:
    explicit SecretServiceStore(const std::filesystem::path& dataFolder);

    std::string folder;
    FileProtectedStore fallback;
};

} // namespace engine
