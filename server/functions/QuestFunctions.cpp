// Daily quests, reset at 00:00 UTC. Progress is counted by the functions that do the work (match
// results, wheel spins); "CompleteQuests" counts the other quests claimed today.

#include "server/functions/Functions.h"
#include "server/functions/PlayerState.h"
#include "server/functions/UtcTime.h"

#include <algorithm>

namespace server {

namespace {

// Progress of this quest is never stored: it is derived from today's claims, and AddQuestProgress
// returns early for it.
constexpr const char* COMPLETE_QUESTS = "CompleteQuests";

// The daily reset happens here on first access, not by a timer, so even a read can rewrite the
// state. The key must already hold an object, because value() throws on null.
nlohmann::json& TodaysQuests(FunctionContext& ctx) {
    nlohmann::json& quests = ctx.state[StateKeys::QUESTS];
    std::int64_t today = UtcTime::Day(ctx.nowUnixSeconds);
    // A record without a day reads as -1, which no moment from 1970 on matches, so it is replaced
    // too.
    if (quests.value("Day", std::int64_t{-1}) != today) {
        quests = {
            {"Day", today}, {"Progress", nlohmann::json::object()}, {"Claimed", nlohmann::json::array()}};
    }
    return quests;
}

std::int64_t Progress(FunctionContext& ctx, const QuestContent& quest) {
    nlohmann::json& quests = TodaysQuests(ctx);
    std::int64_t progress = 0;
    if (quest.type == COMPLETE_QUESTS) {
        for (const nlohmann::json& claimed : quests["Claimed"]) {
            // The quest's own claim is left out: claims of SpinWheel and CompleteQuests count as
            // 1.
            progress += claimed != COMPLETE_QUESTS ? 1 : 0;
        }
    } else {
        progress = quests["Progress"].value(quest.type, std::int64_t{0});
    }
    // Stored counts were capped when written; this also caps the claim count, so four claims
    // against a goal of 3 give 3.
    return std::min<std::int64_t>(progress, quest.goal);
}

} // namespace

void AddQuestProgress(FunctionContext& ctx, const std::string& type, std::int64_t amount) {
    const QuestContent* quest = ctx.content.FindQuest(type);
    if (!quest || type == COMPLETE_QUESTS || amount <= 0) {
        return;
    }
    nlohmann::json& progress = TodaysQuests(ctx)["Progress"];
    // With 4 stored, a goal of 5 and an amount of 3, the result is 5, not 7.
    progress[type] = std::min<std::int64_t>(progress.value(type, std::int64_t{0}) + amount, quest->goal);
}

nlohmann::json GetDailyQuestsList(FunctionContext& ctx, const Args& args) {
    nlohmann::json items = nlohmann::json::array();
    for (const QuestContent& quest : ctx.content.quests) {
        items.push_back({{"Type", quest.type},
                         {"Goal", quest.goal},
                         {"CurrentProgress", Progress(ctx, quest)},
                         {"Claimed", Contains(TodaysQuests(ctx)["Claimed"], quest.type)},
                         {"Coins", quest.reward.coins},
                         {"Gems", quest.reward.gems}});
    }
    return {{"RemainingTime", UtcTime::SecondsToNextDay(ctx.nowUnixSeconds)}, {"DailyQuestsList", items}};
}

// An unknown type throws, while a known one that is missing from the content, unfinished or
// already claimed gets zeros with HasClaimed false.
nlohmann::json ClaimDailyQuestReward(FunctionContext& ctx, const Args& args) {
    std::string type = args.Text("Type", 32);
    static const char* TYPES[] = {COMPLETE_QUESTS, "SpinWheel", "EndlessModeTotalScore", "WinStoryModeMatch",
                                  "GainCoins"};
    if (std::none_of(std::begin(TYPES), std::end(TYPES), [&](const char* known) { return type == known; })) {
        throw InvalidArgument("Type", "is not a quest type");
    }
    const QuestContent* quest = ctx.content.FindQuest(type);
    nlohmann::json refused = {{"ClaimedReward", {{"Coins", 0}, {"Gems", 0}, {"HasClaimed", false}}}};
    if (!quest || Progress(ctx, *quest) < quest->goal || Contains(TodaysQuests(ctx)["Claimed"], type)) {
        return refused;
    }
    // The entry makes a second claim today fail the check above, and unless it is CompleteQuests
    // itself, it adds one to that quest's progress.
    TodaysQuests(ctx)["Claimed"].push_back(type);
    std::int64_t coins = Grant(ctx, "CO", quest->reward.coins, "claimDailyQuestReward:" + type);
    std::int64_t gems = Grant(ctx, "GE", quest->reward.gems, "claimDailyQuestReward:" + type);
    return {{"ClaimedReward", {{"Coins", coins}, {"Gems", gems}, {"HasClaimed", true}}}};
}

} // namespace server
