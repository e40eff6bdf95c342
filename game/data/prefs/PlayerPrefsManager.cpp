/*
 * Splits preferences over two stores by key: the password and the Apple token id go to the
 * protected store, the rest to the plain one. Callers see a single store, since GetString,
 * SetString, HasKey and DeleteKey each pick the place through IsCredentialKey. Credentials found
 * in the plain store are moved over when they are first read.
 */
#include "game/data/prefs/PlayerPrefsManager.h"

#include "game/data/records/BaseEnums.h"

namespace {
// Bools are saved as these exact words, so changing TRUE_TEXT would make every saved true read as
// false.
constexpr std::string_view TRUE_TEXT = "True";
constexpr std::string_view FALSE_TEXT = "False";
} // namespace

// Lets the backend client write strings without knowing this class; going through SetString keeps
// the routing of credentials in one place.
class PlayerPrefsManager::CredentialsView : public Halvane::CredentialsStore {
public:
    explicit CredentialsView(PlayerPrefsManager& prefs) : prefs(prefs) {}
    void SetString(const std::string& key, const std::string& value) override { prefs.SetString(key, value); }

private:
    PlayerPrefsManager& prefs;
};

PlayerPrefsManager::PlayerPrefsManager(const std::filesystem::path& dataFolder,
                                       engine::ProtectedStore::Backend backend)
    : PlayerPrefsManager(dataFolder, engine::ProtectedStore::Open(dataFolder, backend)) {}

PlayerPrefsManager::PlayerPrefsManager(const std::filesystem::path& dataFolder,
                                       std::unique_ptr<engine::ProtectedStore> store)
    : plain(dataFolder), protectedStore(std::move(store)),
      credentialsView(std::make_unique<CredentialsView>(*this)) {}

// Defined here because destroying the view needs the complete CredentialsView, which only this
// file has.
PlayerPrefsManager::~PlayerPrefsManager() = default;

Halvane::CredentialsStore& PlayerPrefsManager::credentials() {
    return *credentialsView;
}

bool PlayerPrefsManager::IsCredentialKey(std::string_view key) {
    return key == BaseEnums::User::Password || key == BaseEnums::User::AppleTokenId;
}

// Not const, as reading a credential may move it between the stores.
std::string PlayerPrefsManager::GetString(std::string_view key) {
    if (!IsCredentialKey(key)) {
        return plain.GetString(key);
    }
    if (std::optional<std::string> secret = protectedStore->Get(key)) {
        return *secret;
    }
    if (!plain.HasKey(key)) {
        return {};
    }
    // Left in the clear by an older install: move it, and drop the clear copy only once the
    // protected store holds it, so a failing store never loses the player's login.
    std::string old = plain.GetString(key);
    if (protectedStore->Set(key, old)) {
        plain.DeleteKey(key);
    }
    return old;
}

std::int32_t PlayerPrefsManager::GetInt(std::string_view key) const {
    return plain.GetInt(key);
}

float PlayerPrefsManager::GetFloat(std::string_view key) const {
    return plain.GetFloat(key);
}

bool PlayerPrefsManager::GetBool(std::string_view key) {
    return GetString(key) == TRUE_TEXT;
}

void PlayerPrefsManager::SetString(std::string_view key, std::string_view value) {
    if (!IsCredentialKey(key)) {
        plain.SetString(key, std::string(value));
        return;
    }
    // A credential is not written to the plain store even when the protected one fails. A clear
    // copy is removed only after the protected store took the new value.
    if (protectedStore->Set(key, value)) {
        plain.DeleteKey(key);
    }
}

void PlayerPrefsManager::SetInt(std::string_view key, std::int32_t value) {
    plain.SetInt(key, value);
}

void PlayerPrefsManager::SetFloat(std::string_view key, float value) {
    plain.SetFloat(key, value);
}

void PlayerPrefsManager::SetBool(std::string_view key, bool value) {
    SetString(key, value ? TRUE_TEXT : FALSE_TEXT);
}

bool PlayerPrefsManager::HasKey(std::string_view key) {
    // A credential not yet moved still sits in the plain store, so either place counts.
    return plain.HasKey(key) || (IsCredentialKey(key) && protectedStore->Has(key));
}

void PlayerPrefsManager::DeleteKey(std::string_view key) {
    // Credentials are removed from both stores; a clear copy left behind would be moved back into
    // the protected store by the next GetString.
    plain.DeleteKey(key);
    if (IsCredentialKey(key)) {
        protectedStore->Remove(key);
    }
}
