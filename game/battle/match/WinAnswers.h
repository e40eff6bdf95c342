#pragma once
// Reading the backend's answer to a win, whole, before any of it is applied: a part that is
// missing or cannot be read throws, so the answer counts as a failed report and nothing of it is
// granted on this side.
//
//   const std::int32_t coins = WinAnswers::WholeNumber(result.FunctionResult, "GainedCoins");
//   const std::vector<Stats> stats = WinAnswers::HeroesStats(result.FunctionResult, sentIds.size());

#include "game/data/records/HeroRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace WinAnswers {

std::int32_t WholeNumber(const std::optional<nlohmann::json>& result, std::string_view key);
// "UpdatedHeroesStats": entry i belongs to the i-th hero id the report sent. Throws when the list
// is missing, holds fewer entries than `heroes` or an entry that is no stats record.
std::vector<Stats> HeroesStats(const std::optional<nlohmann::json>& result, std::size_t heroes);

} // namespace WinAnswers
