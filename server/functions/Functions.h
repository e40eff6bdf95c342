#pragma once
// The bodies of the cloud functions, one group per feature file. A request the rules refuse (not
// affordable, not owned, already taken, too early) answers the zero or false result the game reads
// as "nothing happened"; only what the game cannot have sent in good faith (an unknown id, a locked
// level, results faster than play) refuses with a FunctionRefused error. The registry runs each
// body on a copy of the state, so a refusal or an exception leaves the player's document as it was;
// a reading body, which must not change the document, runs on the document itself.

#include "server/content/Content.h"
#include "server/functions/FunctionSupport.h"

#include <nlohmann/json.hpp>

namespace server {

using FunctionBody = nlohmann::json (*)(FunctionContext&, const Args&);
// A function that only reads the document and answers its result as JSON text.
using ReadingBody = std::string (*)(const FunctionContext&, const Args&);

// SettingsFunctions.cpp
nlohmann::json InitUserInternalData(FunctionContext& ctx, const Args& args);
std::string GetGameSettings(const FunctionContext& ctx, const Args& args);
// HeroFunctions.cpp
nlohmann::json GetHeroesCatalog(FunctionContext& ctx, const Args& args);
nlohmann::json BuyHero(FunctionContext& ctx, const Args& args);
nlohmann::json LevelsUp(FunctionContext& ctx, const Args& args);
nlohmann::json BuySkin(FunctionContext& ctx, const Args& args);
// PortraitFunctions.cpp
nlohmann::json BuyPortrait(FunctionContext& ctx, const Args& args);
nlohmann::json EquipPortrait(FunctionContext& ctx, const Args& args);
// ShopFunctions.cpp
nlohmann::json GetShopCatalog(FunctionContext& ctx, const Args& args);
nlohmann::json BuyProductWithCurrency(FunctionContext& ctx, const Args& args);
// MatchFunctions.cpp
nlohmann::json GetLevels(FunctionContext& ctx, const Args& args);
nlohmann::json GameWonStoryMode(FunctionContext& ctx, const Args& args);
nlohmann::json GameWonEndlessMode(FunctionContext& ctx, const Args& args);
nlohmann::json AddCoinsForGameWonStoryModeBonus(FunctionContext& ctx, const Args& args);
nlohmann::json AddCoinsForGameWonEndlessModeBonus(FunctionContext& ctx, const Args& args);
// DailyFunctions.cpp
nlohmann::json GetDailyLoginRewardsList(FunctionContext& ctx, const Args& args);
nlohmann::json RedeemDailyLoginReward(FunctionContext& ctx, const Args& args);
// QuestFunctions.cpp
nlohmann::json GetDailyQuestsList(FunctionContext& ctx, const Args& args);
nlohmann::json ClaimDailyQuestReward(FunctionContext& ctx, const Args& args);
// WheelFunctions.cpp
nlohmann::json GetWheelRewardsList(FunctionContext& ctx, const Args& args);
nlohmann::json ObtainWheelReward(FunctionContext& ctx, const Args& args);
// LeaderboardFunctions.cpp
nlohmann::json GetLeaderboardCompleteData(FunctionContext& ctx, const Args& args);
nlohmann::json GetUserLeaderboardPrizeToClaim(FunctionContext& ctx, const Args& args);
nlohmann::json ClaimLeaderboardPrize(FunctionContext& ctx, const Args& args);

// Shared between features.
// Adds to today's progress of a quest type (quests reset at 00:00 UTC); types without a quest today
// are ignored.
void AddQuestProgress(FunctionContext& ctx, const std::string& type, std::int64_t amount);
// The name of the leaderboard period that holds `now`, e.g. "EndlessLeaderboard/2026-12-21".
std::string LeaderboardPeriodName(const Content& content, std::int64_t now);
std::int64_t LeaderboardSecondsToPeriodEnd(const Content& content, std::int64_t now);

} // namespace server
