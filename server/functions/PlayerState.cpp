/*
 * Builds, repairs and edits the JSON document that holds a player's progress. NewPlayerState
 * defines which keys exist, and both the completeness check and the repair take their key list
 * from it, so a key added there also reaches older documents. Repair goes one level deep and keeps
 * values already present. The hero helpers work directly on records inside the document, so a
 * change made through them needs no copying back.
 */
#include "server/functions/PlayerState.h"

#include "server/functions/CloudFunction.h"

#include "game/data/rules/HeroRules.h"

#include <algorithm>
#include <cmath>

namespace server {

nlohmann::json NewPlayerState(const Content& content) {
    const NewPlayerContent& start = content.newPlayer;
    nlohmann::json heroes = nlohmann::json::object();
    for (const std::string& id : start.heroes) {
        // Every starting hero must exist in the content, since the lookup is dereferenced
        // unchecked.
        heroes[id] = NewOwnedHero(*content.FindHero(id));
    }
    return {
        {StateKeys::CURRENCIES, {{"CO", start.coins}, {"GE", start.gems}}},
        {StateKeys::HEROES, heroes},
        {StateKeys::PORTRAITS, start.portraits},
        {StateKeys::EQUIPPED_PORTRAIT, start.equippedPortrait},
        {StateKeys::STAGES, {{"Stage1", 0}, {"Stage2", 0}, {"Stage3", 0}}},
        {StateKeys::PENDING_BONUS, nullptr},
        {StateKeys::LAST_MATCH_RESULT_AT, 0},
        {StateKeys::DAILY, {{"NextDay", 0}, {"LastRedeemedDay", -1}}},
        {StateKeys::QUESTS,
         {{"Day", -1}, {"Progress", nlohmann::json::object()}, {"Claimed", nlohmann::json::array()}}},
        {StateKeys::WHEEL, {{"PrizeWonId", ""}, {"LastSpinPeriod", -1}}},
        {StateKeys::LEADERBOARD, {{"ClaimedPeriod", ""}}},
    };
}

namespace {

// The keys of a new player's document do not depend on the content, only their values do.
const nlohmann::json& NewStateShape() {
    // Built once, on the first call, and reused, so checking a document does not build a new
    // player each time.
    static const nlohmann::json shape = NewPlayerState(Content{});
    return shape;
}

} // namespace

bool IsCompleteState(const nlohmann::json& state) {
    if (!state.is_object()) {
        return false;
    }
    for (const auto& [key, value] : NewStateShape().items()) {
        const auto found = state.find(key);
        if (found == state.end()) {
            return false;
        }
        // Heroes are left out of the inner check because their keys are hero ids: a player need
        // not own the starting heroes.
        if (value.is_object() && found->is_object() && key != StateKeys::HEROES) {
            for (const auto& [inner, innerValue] : value.items()) {
                if (!found->contains(inner)) {
                    return false;
                }
            }
        }
    }
    return true;
}

void CompleteState(nlohmann::json& state, const Content& content) {
    // Nearly every document is complete: a new player's values are built only when one is missing.
    if (IsCompleteState(state)) {
        return;
    }
    // Anything but an object is dropped, and the loop then fills in a whole new player.
    if (!state.is_object()) {
        state = nlohmann::json::object();
    }
    nlohmann::json fresh = NewPlayerState(content);
    for (auto& [key, value] : fresh.items()) {
        // Presence is what counts, so a key holding null, such as an empty pending bonus, is kept.
        if (!state.contains(key)) {
            state[key] = value;
        } else if (value.is_object() && state[key].is_object() && key != StateKeys::HEROES) {
            for (auto& [inner, innerValue] : value.items()) {
                if (!state[key].contains(inner)) {
                    state[key][inner] = innerValue;
                }
            }
        }
    }
}

// The pointer leads into `state`, so writing through it changes the document. It must not outlive
// the hero's record.
nlohmann::json* OwnedHero(nlohmann::json& state, const std::string& heroId) {
    nlohmann::json& heroes = state[StateKeys::HEROES];
    auto it = heroes.find(heroId);
    return it == heroes.end() ? nullptr : &*it;
}

// The skin list starts empty because it holds bought skins only; the base skin is not among them.
nlohmann::json NewOwnedHero(const HeroContent& hero) {
    return {{"Level", 1},    {"Exp", 0},        {"Atk", hero.atk},
            {"Hp", hero.hp}, {"Def", hero.def}, {"Skins", nlohmann::json::array()}};
}

// Stats are worked out from the content's level-1 values, not the record's current ones, so
// repeated calls do not compound. Experience is left to the caller.
void SetHeroLevel(nlohmann::json& owned, const HeroContent& hero, const Content& content,
                  std::int32_t level) {
    std::int32_t percent = content.heroStatsVariants.increaseHeroStatsPerLevelPercentage;
    level = std::clamp(level, 1, HeroRules::MAX_HERO_LEVEL);
    owned["Level"] = level;
    owned["Atk"] = HeroRules::GetHeroStatAtLevel(hero.atk, percent, level);
    owned["Def"] = HeroRules::GetHeroStatAtLevel(hero.def, percent, level);
    // Health is stored as a whole number, rounded to nearest: 104.5 becomes 105. Attack and
    // defence are stored as calculated.
    owned["Hp"] = std::lround(HeroRules::GetHeroStatAtLevel(static_cast<float>(hero.hp), percent, level));
}

nlohmann::json HeroStatsRecord(const nlohmann::json& owned) {
    return {{"Level", owned.at("Level")},
            {"Exp", owned.at("Exp")},
            {"Atk", owned.at("Atk")},
            {"Def", owned.at("Def")},
            {"Hp", owned.at("Hp")}};
}

bool Contains(const nlohmann::json& list, const std::string& value) {
    return std::any_of(list.begin(), list.end(), [&](const nlohmann::json& item) { return item == value; });
}

} // namespace server
