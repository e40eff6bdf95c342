#pragma once
// The backend client remembers the login credentials in the player preferences, whose credential
// keys ("Password", "AppleTokenId") go to the protected store.

#include "game/data/backend/CredentialsStore.h"

class PlayerPrefsManager;

class PlayerPrefsCredentialsStore : public Halvane::CredentialsStore {
public:
    // The preferences must outlive this store.
    explicit PlayerPrefsCredentialsStore(PlayerPrefsManager& playerPrefsManager) : playerPrefsManager(playerPrefsManager) {}
    void SetString(const std::string& key, const std::string& value) override;

private:
    PlayerPrefsManager& playerPrefsManager;
};
