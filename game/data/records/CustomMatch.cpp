/*
 * Creates the level record on first access, so the returned reference is valid.
 */
#include "game/data/records/CustomMatch.h"

LevelListItemElement& CustomMatch::GetCurrentLevel() {
    if (!currentLevel) {
        currentLevel.emplace();
    }
    return *currentLevel;
}
