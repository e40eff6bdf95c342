/*
 * Reads typed values out of a cloud function's json result and throws a runtime_error naming the
 * part it could not find.
 */
#include "game/battle/match/WinAnswers.h"

#include "game/data/backend/PlayFabManager.h"

#include <stdexcept>
#include <string>

namespace WinAnswers {

std::int32_t WholeNumber(const std::optional<nlohmann::json>& result, std::string_view key) {
    const nlohmann::json* value = Halvane::PlayFabManager::GetJsonCloudScriptResult(result, key);
    // Any json number passes, a fractional one too, and get then cuts it towards zero: 12.7 is
    // read as 12.
    if (value == nullptr || !value->is_number()) {
        throw std::runtime_error("the answer lacks " + std::string(key));
    }
    return value->get<std::int32_t>();
}

std::vector<Stats> HeroesStats(const std::optional<nlohmann::json>& result, std::size_t heroes) {
    const nlohmann::json* list =
        Halvane::PlayFabManager::GetJsonCloudScriptResult(result, "UpdatedHeroesStats");
    // Surplus entries are ignored: with three heroes and a list of five, only entries 0 to 2 are
    // converted. Zero heroes still need the list to be there.
    if (list == nullptr || !list->is_array() || list->size() < heroes) {
        throw std::runtime_error("the answer lacks the stats of " + std::to_string(heroes) + " heroes");
    }
    std::vector<Stats> stats;
    for (std::size_t i = 0; i < heroes; ++i) {
        stats.push_back((*list)[i].get<Stats>());
    }
    return stats;
}

} // namespace WinAnswers
