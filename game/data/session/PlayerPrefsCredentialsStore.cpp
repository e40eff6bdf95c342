/*
 * Passes each credential straight to the player preferences, keeping no copy.
 */
#include "game/data/session/PlayerPrefsCredentialsStore.h"

#include "game/data/prefs/PlayerPrefsManager.h"

void PlayerPrefsCredentialsStore::SetString(const std::string& key, const std::string& value) {
    playerPrefsManager.SetString(key, value);
}
