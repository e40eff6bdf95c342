#pragma once
// The typed preferences the client keeps on the device: login details, team slots, chosen skins
// and portrait, sound switches, tutorial flags, battle speed, best score.
//
//   PlayerPrefsManager prefs;                                  // the player's data folder
//   PlayerPrefsManager prefs(testFolder, engine::ProtectedStore::Backend::File);   // tests
//   prefs.SetBool(std::string(CustomEnums::GameSettings::HasLoggedIn), true);
//   prefs.GetInt("GameStarted") == PlayerPrefsManager::ABSENT_INT   // never written
//   Halvane::PlayFabManager backend(transport, &prefs.credentials(), device);
//
// Absent values: "" for text, ABSENT_INT (-2147483648) and ABSENT_FLOAT (-3.4028235e38); GetBool
// is true only for the text "True". The credential keys "Password" and "AppleTokenId" live in the
// protected store (never in the plain preferences file); a value an older install left under
// them in the plain preferences is still read, and is moved to the protected store when read.
// Every change is on disk when the call returns. Main thread only.

#include "engine/core/Component.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Preferences.h"
#include "engine/io/ProtectedStore.h"
#include "game/data/backend/CredentialsStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class PlayerPrefsManager : public engine::Component {
public:
    static constexpr std::int32_t ABSENT_INT = engine::Preferences::ABSENT_INT;
    static constexpr float ABSENT_FLOAT = engine::Preferences::ABSENT_FLOAT;

    explicit PlayerPrefsManager(
        const std::filesystem::path& dataFolder = engine::DefaultDataFolder(),
        engine::ProtectedStore::Backend backend = engine::ProtectedStore::Backend::Automatic);
    PlayerPrefsManager(const std::filesystem::path& dataFolder,
                       std::unique_ptr<engine::ProtectedStore> protectedStore);
    ~PlayerPrefsManager() override;

    std::string GetString(std::string_view key);
    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key);

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);

    static bool IsCredentialKey(std::string_view key);

    // What the backend client writes the credentials of a successful login through.
    Halvane::CredentialsStore& credentials();

private:
    class CredentialsView;

    engine::Preferences plain;
    std::unique_ptr<engine::ProtectedStore> protectedStore;
    std::unique_ptr<CredentialsView> credentialsView;
};

namespace Halvane {
// The hub and the backend client name it either way.
using ::PlayerPrefsManager;
} // namespace Halvane
