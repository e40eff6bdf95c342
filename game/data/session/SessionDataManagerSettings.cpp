// SessionDataManager: the local settings, kept in the player preferences.
#include "game/data/session/SessionDataManager.h"

#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/records/CustomEnums.h"

#include <climits>
#include <cmath>

namespace Halvane {
namespace {

// Keeps switches, tutorial flags, game speed, best score and the count of started games in the
// player preferences, and settles what a missing or unusable value means. The switches and
// tutorial flags share one helper that turns them on when nothing is stored, while the numbers
// have their own checks on reading or writing. No value is cached, so a setter's effect is seen by
// the next read. Reader and setter of a setting must use the same key.
std::string Key(std::string_view key) {
    return std::string(key);
}

} // namespace

// Absence is tested on the text, because a bool alone could not tell a missing switch from one
// stored as false. With nothing stored, true is written and returned; after a setter has stored
// false, the text is no longer empty and false is returned.
bool SessionDataManager::SwitchOnUnlessStored(std::string_view key) {
    if (playerPrefsManager.GetString(Key(key)).empty()) {
        playerPrefsManager.SetBool(Key(key), true);
    }
    return playerPrefsManager.GetBool(Key(key));
}

bool SessionDataManager::IsMusicVolumeOn() {
    return SwitchOnUnlessStored(CustomEnums::GameSettings::IsMusicVolumeOn);
}

bool SessionDataManager::IsSoundEffectsVolumeOn() {
    return SwitchOnUnlessStored(CustomEnums::GameSettings::IsSoundEffectsVolumeOn);
}

void SessionDataManager::SetIsMusicVolumeOn(bool isOn) {
    playerPrefsManager.SetBool(Key(CustomEnums::GameSettings::IsMusicVolumeOn), isOn);
}

void SessionDataManager::SetIsSoundEffectsVolumeOn(bool isOn) {
    playerPrefsManager.SetBool(Key(CustomEnums::GameSettings::IsSoundEffectsVolumeOn), isOn);
}

// Asking does not clear the flag: the tutorial stays due until SetHasToShowHomeTutorial stores
// false. The other three tutorials follow the same pattern.
bool SessionDataManager::HasToShowHomeTutorial() {
    return SwitchOnUnlessStored(CustomEnums::TutorialSettings::HasToShowHomeTutorial);
}

bool SessionDataManager::HasToShowGameTutorial() {
    return SwitchOnUnlessStored(CustomEnums::TutorialSettings::HasToShowGameTutorial);
}

bool SessionDataManager::HasToShowEndlessTutorial() {
    return SwitchOnUnlessStored(CustomEnums::TutorialSettings::HasToShowEndlessTutorial);
}

bool SessionDataManager::HasToShowCatalogTutorial() {
    return SwitchOnUnlessStored(CustomEnums::TutorialSettings::HasToShowCatalogTutorial);
}

void SessionDataManager::SetHasToShowHomeTutorial(bool hasToShow) {
    playerPrefsManager.SetBool(Key(CustomEnums::TutorialSettings::HasToShowHomeTutorial), hasToShow);
}

void SessionDataManager::SetHasToShowGameTutorial(bool hasToShow) {
    playerPrefsManager.SetBool(Key(CustomEnums::TutorialSettings::HasToShowGameTutorial), hasToShow);
}

void SessionDataManager::SetHasToShowEndlessTutorial(bool hasToShow) {
    playerPrefsManager.SetBool(Key(CustomEnums::TutorialSettings::HasToShowEndlessTutorial), hasToShow);
}

void SessionDataManager::SetHasToShowCatalogTutorial(bool hasToShow) {
    playerPrefsManager.SetBool(Key(CustomEnums::TutorialSettings::HasToShowCatalogTutorial), hasToShow);
}

// Tells "never stored" apart from a stored false, which GetIsFirstTimeGameWon alone cannot do.
// Writes no default, unlike the switches.
bool SessionDataManager::GetIsFirstTimeGameWonNotInitialized() const {
    return playerPrefsManager.GetString(Key(CustomEnums::GameSettings::IsFirstTimeGameWon)).empty();
}

bool SessionDataManager::GetIsFirstTimeGameWon() const {
    return playerPrefsManager.GetBool(Key(CustomEnums::GameSettings::IsFirstTimeGameWon));
}

void SessionDataManager::SetIsFirstTimeGameWon(bool value) {
    playerPrefsManager.SetBool(Key(CustomEnums::GameSettings::IsFirstTimeGameWon), value);
}

// Fractions within the range are kept: 2.5 is returned as stored, while 0 or 7 becomes 1.
float SessionDataManager::GetGameTimeScale() {
    const auto key = Key(CustomEnums::GameSettings::GameTimeScale);
    const float stored = playerPrefsManager.GetFloat(key);
    // NaN fails both comparisons, so it is replaced as well.
    if (!(stored >= CustomEnums::GameSettings::TimeScale1x &&
          stored <= CustomEnums::GameSettings::TimeScale4x)) {
        // The repaired value is written back, so later reads find a usable one.
        playerPrefsManager.SetFloat(key, CustomEnums::GameSettings::TimeScale1x);
        return CustomEnums::GameSettings::TimeScale1x;
    }
    return stored;
}

// A value out of range is dropped, not clamped: 5 leaves the stored speed as it was, and so does
// NaN.
void SessionDataManager::SetGameTimeScale(float timeScale) {
    if (timeScale >= CustomEnums::GameSettings::TimeScale1x &&
        timeScale <= CustomEnums::GameSettings::TimeScale4x) {
        playerPrefsManager.SetFloat(Key(CustomEnums::GameSettings::GameTimeScale), timeScale);
    }
}

// The key is checked first so that a first score is stored even when it is zero. With 120 stored,
// 90 and 120 change nothing and 150 replaces it.
void SessionDataManager::SetBestScore(float score) {
    const auto key = Key(CustomEnums::User::GameBestScore);
    if (!playerPrefsManager.HasKey(key) || score > playerPrefsManager.GetFloat(key)) {
        playerPrefsManager.SetFloat(key, score);
    }
}

void SessionDataManager::IncreaseGameStartedCount() {
    const auto key = Key(CustomEnums::Analytics::GameStarted);
    const std::int32_t stored = playerPrefsManager.GetInt(key);
    // A missing count reads as a negative number, so the first start lands here and stores 1.
    if (stored < 0) {
        playerPrefsManager.SetInt(key, 1);
    } else if (stored < INT_MAX) {
        // At INT_MAX the count stays put, since adding one would overflow a signed integer.
        playerPrefsManager.SetInt(key, stored + 1);
    }
}

// Never stores less than zero: 3 becomes 2, while 0 or a missing count is stored as 0, from which
// the next increase gives 1.
void SessionDataManager::DecreaseGameStartedCount() {
    const auto key = Key(CustomEnums::Analytics::GameStarted);
    const std::int32_t stored = playerPrefsManager.GetInt(key);
    // An absent count reads as the smallest integer; subtracting from it would overflow.
    playerPrefsManager.SetInt(key, stored > 0 ? stored - 1 : 0);
}

} // namespace Halvane
