#include "server/functions/CloudFunction.h"
#include "server/functions/Functions.h"
#include "server/functions/PlayerState.h"

#include <optional>
#include <string_view>
#include <utility>

namespace server {

namespace {

// What a refused call answers: the error, and the document as it was.
FunctionOutcome Refused(const FunctionRefused& refused) {
    FunctionOutcome outcome;
    outcome.result = nullptr;
    outcome.error = FunctionError{refused.name, refused.message};
    outcome.stateChanged = false;
    return outcome;
}

// Runs a body on a copy of the state and keeps the copy only on success, so a refusal after a
// partial change stores nothing, whatever the storage does with the outcome.
template <FunctionBody Body> FunctionOutcome Guarded(FunctionContext& ctx, const nlohmann::json& args) {
    const bool completed = !IsCompleteState(ctx.state);
    nlohmann::json before = ctx.state;
    if (completed)
        CompleteState(before, ctx.content);
    nlohmann::json state = before;
    std::vector<LedgerEntry> ledger;
    FunctionContext work{ctx.content, ctx.playerId,    ctx.displayName,    state,
                         ledger,      ctx.leaderboard, ctx.nowUnixSeconds, ctx.randomSeed};
    try {
        Args checked(args);
        FunctionOutcome outcome;
        outcome.result = Body(work, checked);
        CheckLedger(before, state, ledger);
        outcome.stateChanged = completed || state != before;
        // Unchanged, the caller's document stays the very one it handed in.
        if (*outcome.stateChanged)
            ctx.state = std::move(state);
        ctx.ledger.insert(ctx.ledger.end(), ledger.begin(), ledger.end());
        return outcome;
    } catch (const FunctionRefused& refused) {
        return Refused(refused);
    }
}

// A body that only reads sees the player's document itself: no working copy to keep or drop,
// nothing to compare afterwards. An older document is read completed, and kept so only when the
// call succeeds, as Guarded would.
template <ReadingBody Body> FunctionOutcome Reading(FunctionContext& ctx, const nlohmann::json& args) {
    std::optional<nlohmann::json> completed;
    std::optional<FunctionContext> onCompleted;
    if (!IsCompleteState(ctx.state)) {
        completed = ctx.state;
        CompleteState(*completed, ctx.content);
        onCompleted.emplace(FunctionContext{ctx.content, ctx.playerId, ctx.displayName, *completed,
                                            ctx.ledger, ctx.leaderboard, ctx.nowUnixSeconds, ctx.randomSeed});
    }
    try {
        Args checked(args);
        FunctionOutcome outcome;
        outcome.resultText = Body(onCompleted ? *onCompleted : ctx, checked);
        outcome.stateChanged = completed.has_value();
        if (completed) {
            ctx.state = std::move(*completed);
        }
        return outcome;
    } catch (const FunctionRefused& refused) {
        return Refused(refused);
    }
}

constexpr std::pair<std::string_view, CloudFunction> FUNCTIONS[] = {
    {"initUserInternalData", &Guarded<&InitUserInternalData>},
    {"getGameSettings", &Reading<&GetGameSettings>},
    {"getHeroesCatalog", &Guarded<&GetHeroesCatalog>},
    {"getLevels", &Guarded<&GetLevels>},
    {"getShopCatalog", &Guarded<&GetShopCatalog>},
    {"buyHero", &Guarded<&BuyHero>},
    {"levelsUp", &Guarded<&LevelsUp>},
    {"buySkin", &Guarded<&BuySkin>},
    {"buyPortrait", &Guarded<&BuyPortrait>},
    {"equipPortrait", &Guarded<&EquipPortrait>},
    {"buyProductWithCurrency", &Guarded<&BuyProductWithCurrency>},
    {"gameWonStoryMode", &Guarded<&GameWonStoryMode>},
    {"gameWonEndlessMode", &Guarded<&GameWonEndlessMode>},
    {"addCoinsForGameWonStoryModeBonus", &Guarded<&AddCoinsForGameWonStoryModeBonus>},
    {"addCoinsForGameWonEndlessModeBonus", &Guarded<&AddCoinsForGameWonEndlessModeBonus>},
    {"getDailyLoginRewardsList", &Guarded<&GetDailyLoginRewardsList>},
    {"redeemDailyLoginReward", &Guarded<&RedeemDailyLoginReward>},
    {"getDailyQuestsList", &Guarded<&GetDailyQuestsList>},
    {"claimDailyQuestReward", &Guarded<&ClaimDailyQuestReward>},
    {"getWheelRewardsList", &Guarded<&GetWheelRewardsList>},
    {"obtainWheelReward", &Guarded<&ObtainWheelReward>},
    {"getLeaderboardCompleteData", &Guarded<&GetLeaderboardCompleteData>},
    {"getUserLeaderboardPrizeToClaim", &Guarded<&GetUserLeaderboardPrizeToClaim>},
    {"claimLeaderboardPrize", &Guarded<&ClaimLeaderboardPrize>},
};

} // namespace

CloudFunction FindCloudFunction(std::string_view name) {
    for (const auto& [functionName, function] : FUNCTIONS) {
        if (functionName == name) {
            return function;
        }
    }
    return nullptr;
}

} // namespace server
