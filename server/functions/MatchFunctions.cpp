// Story levels and match results: "getLevels", "gameWonStoryMode", "gameWonEndlessMode" and the
// two rewarded-ad bonuses of a win.

#include "server/functions/Functions.h"
#include "server/functions/PlayerState.h"

#include "game/data/rules/ExperienceRules.h"
#include "game/data/rules/HeroRules.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

// A level named by a request, once ReadLevelRef has checked it: `stage` indexes `content.stages`
// from 0, `index` counts levels from 0, and `world` keeps the stage's name because the state
// document is keyed by it.
struct LevelRef {
    int stage = 0;
    std::int32_t index = 0;
    std::string world;
};

// The stage is resolved first because it sets the range allowed for the level: a stage with 10
// levels accepts 0 to 9. Callers can therefore index `content.stages` with the result without
// checking again.
LevelRef ReadLevelRef(const FunctionContext& ctx, const Args& args) {
    LevelRef ref;
    ref.world = args.Text("LevelWorld", 16);
    ref.stage = Content::StageIndex(ref.world);
    if (ref.stage < 0) {
        throw InvalidArgument("LevelWorld", "must be \"Stage1\", \"Stage2\" or \"Stage3\"");
    }
    auto count = static_cast<std::int64_t>(ctx.content.stages[ref.stage].size());
    ref.index = static_cast<std::int32_t>(args.Int("LevelIndex", 0, count - 1));
    return ref;
}

// The stored number is both the count of levels won in order and the index of the next one to win.
// A stage of 10 levels is complete at 10, which is one past its last index.
std::int32_t MaxUnlocked(const nlohmann::json& state, int stage) {
    return state.at(StateKeys::STAGES).value(Content::STAGE_NAMES[stage], 0);
}

// A stage opens when every level of the one before has been won; within a stage levels open in order.
bool IsPlayable(const FunctionContext& ctx, const LevelRef& ref) {
    // With 10 levels in the stage before, its counter must have reached 10; at 9 the last level is
    // still to be won and this stage stays shut.
    if (ref.stage > 0 && MaxUnlocked(ctx.state, ref.stage - 1) <
                             static_cast<std::int32_t>(ctx.content.stages[ref.stage - 1].size())) {
        return false;
    }
    // Equality is the next level to win for the first time; lower indexes are replays.
    return ref.index <= MaxUnlocked(ctx.state, ref.stage);
}

// A real match takes longer than this; faster results come from a script, not from play.
void RequireMatchPace(const FunctionContext& ctx) {
    // Both modes share this timestamp, so switching between them does not shorten the wait. A new
    // player's 0 lies far enough back to let the first result through.
    std::int64_t last = ctx.state.value(StateKeys::LAST_MATCH_RESULT_AT, std::int64_t{0});
    if (ctx.nowUnixSeconds - last < ctx.content.matches.minSecondsBetweenResults) {
        Refuse("TooManyMatchResults", "match results come too fast");
    }
}

// Adds match experience to an owned hero and raises its level when the new total reaches one.
// Stats are recomputed only on a level change, through SetHeroLevel.
void GiveExperience(nlohmann::json& owned, const HeroContent& hero, const Content& content,
                    std::int32_t exp) {
    // Experience stops at the amount where the highest level begins, so a hero at that level gains
    // no more. The sum is made in 64 bits before it is limited.
    std::int64_t cap = ExperienceRules::GetMinExpHeroLevel(HeroRules::MAX_HERO_LEVEL);
    std::int64_t total = std::min<std::int64_t>(owned.at("Exp").get<std::int64_t>() + exp, cap);
    owned["Exp"] = total;
    std::int32_t level = owned.at("Level").get<std::int32_t>();
    std::int32_t reached =
        std::min(ExperienceRules::GetHeroLevel(static_cast<double>(total)), HeroRules::MAX_HERO_LEVEL);
    // Levels bought with coins are kept even when the experience alone would not reach them.
    if (reached > level) {
        SetHeroLevel(owned, hero, content, reached);
    }
}

// A bonus is claimable once, for the win that left it, within the claim window.
const nlohmann::json* ClaimableBonus(const FunctionContext& ctx, const std::string& mode) {
    // The result points into the state document, so it must not be used once ConsumeBonus has
    // cleared the entry. A claim made exactly at the window's last second still counts.
    const nlohmann::json& pending = ctx.state.at(StateKeys::PENDING_BONUS);
    if (!pending.is_object() || pending.value("Mode", "") != mode ||
        ctx.nowUnixSeconds - pending.value("At", std::int64_t{0}) >
            ctx.content.matches.bonusClaimWindowSeconds) {
        return nullptr;
    }
    return &pending;
}

// Callers must have matched the bonus through ClaimableBonus first, since nothing is checked here.
// The coins are read before the entry is cleared, and clearing it is what makes a second claim
// find nothing.
nlohmann::json ConsumeBonus(FunctionContext& ctx, const std::string& reason) {
    std::int64_t coins = ctx.state[StateKeys::PENDING_BONUS].value("Coins", std::int64_t{0});
    ctx.state[StateKeys::PENDING_BONUS] = nullptr;
    std::int64_t granted = Grant(ctx, "CO", coins, reason);
    // The quest counts what Grant reports, the same figure the player is shown.
    AddQuestProgress(ctx, "GainCoins", granted);
    return {{"GainedCoins", granted}};
}

} // namespace

nlohmann::json GetLevels(FunctionContext& ctx, const Args& args) {
    nlohmann::json result = nlohmann::json::object();
    for (int stage = 0; stage < 3; ++stage) {
        nlohmann::json levels = nlohmann::json::array();
        for (const LevelContent& level : ctx.content.stages[stage]) {
            levels.push_back({{"LevelName", level.levelName},
                              {"Enemies", level.enemies},
                              {"EnemyLevel", level.enemyLevel}});
        }
        std::string name = Content::STAGE_NAMES[stage];
        // Each stage gives two keys: "Stage1Levels" holds the list of levels and "Stage1" the
        // player's progress in it.
        result[name + "Levels"] = levels;
        // A stage shortened by new content reads as completed, never past its last level.
        result[name] = std::min<std::int32_t>(MaxUnlocked(ctx.state, stage),
                                              static_cast<std::int32_t>(ctx.content.stages[stage].size()));
    }
    return result;
}

// Every check comes before the first change to the state, so a refused result pays nothing and
// leaves progress, heroes and any waiting bonus as they were.
nlohmann::json GameWonStoryMode(FunctionContext& ctx, const Args& args) {
    args.RequireCatalogVersion();
    std::vector<std::string> team = args.TextList("CharactersNames", 4);
    // A hero named twice would otherwise receive the level's experience twice in the loop below.
    if (std::set<std::string>(team.begin(), team.end()).size() != team.size()) {
        throw InvalidArgument("CharactersNames", "must name four different heroes");
    }
    LevelRef ref = ReadLevelRef(ctx, args);
    for (const std::string& heroId : team) {
        // Both lookups must succeed here because the experience loop dereferences them without
        // checking: the hero needs a record in the state and an entry in the content.
        if (!OwnedHero(ctx.state, heroId) || !ctx.content.FindHero(heroId)) {
            Refuse("HeroNotOwned", "the player does not own \"" + heroId + "\"");
        }
    }
    if (!IsPlayable(ctx, ref)) {
        Refuse("LevelLocked", ref.world + " level " + std::to_string(ref.index) + " is not unlocked");
    }
    RequireMatchPace(ctx);

    const LevelContent& level = ctx.content.stages[ref.stage][ref.index];
    std::int32_t maxUnlocked = MaxUnlocked(ctx.state, ref.stage);
    // IsPlayable has ruled out higher indexes, so only the next level in order matches. Replaying
    // a lower one leaves the counter alone.
    bool firstWin = ref.index == maxUnlocked;
    if (firstWin) {
        ctx.state[StateKeys::STAGES][ref.world] = maxUnlocked + 1;
    }
    // A replay pays a percentage, rounded down: at 25 percent, a level worth 90 coins pays 90 * 25
    // / 100 = 22. The multiplication is done in 64 bits and before the division, to keep
    // precision.
    std::int64_t coins =
        firstWin ? level.coins : std::int64_t{level.coins} * ctx.content.matches.replayCoinsPercent / 100;
    std::string reason = "gameWonStoryMode:" + ref.world + "/" + std::to_string(ref.index);
    std::int64_t granted = Grant(ctx, "CO", coins, reason);

    nlohmann::json stats = nlohmann::json::array();
    for (const std::string& heroId : team) {
        nlohmann::json& owned = *OwnedHero(ctx.state, heroId);
        // Replays give the full experience; only their coins are reduced.
        GiveExperience(owned, *ctx.content.FindHero(heroId), ctx.content, level.exp);
        stats.push_back(HeroStatsRecord(owned));
    }
    // There is one slot for both modes, so a new win replaces a bonus not yet claimed. The world
    // and index are stored so that the claim can be matched to this level.
    ctx.state[StateKeys::PENDING_BONUS] = {{"Mode", "Story"},
                                           {"LevelWorld", ref.world},
                                           {"LevelIndex", ref.index},
                                           {"Coins", level.bonusCoins},
                                           {"At", ctx.nowUnixSeconds}};
    ctx.state[StateKeys::LAST_MATCH_RESULT_AT] = ctx.nowUnixSeconds;
    AddQuestProgress(ctx, "WinStoryModeMatch", 1);
    AddQuestProgress(ctx, "GainCoins", granted);
    return {{"GainedCoins", granted}, {"UpdatedHeroesStats", stats}};
}

nlohmann::json GameWonEndlessMode(FunctionContext& ctx, const Args& args) {
    const MatchRulesContent& rules = ctx.content.matches;
    std::int64_t score = args.Int("Score", 0, rules.maxEndlessScore);
    RequireMatchPace(ctx);

    // At 2 coins per point and a limit of 2000, a score of 1200 earns 2000 instead of 2400.
    std::int64_t coins = std::min<std::int64_t>(score * rules.endlessCoinsPerPoint, rules.endlessMaxCoins);
    std::int64_t granted = Grant(ctx, "CO", coins, "gameWonEndlessMode");
    std::string period = LeaderboardPeriodName(ctx.content, ctx.nowUnixSeconds);
    // A score of 0 is not submitted, so it does not put the player on the board.
    if (score > 0) {
        ctx.leaderboard.SubmitScore(period, score);
    }
    // Read after the submission so that the answer takes this match into account. Ranks count from
    // 0, so a player without an entry gets the entry count, the place just after everybody listed.
    std::optional<LeaderboardEntry> own = ctx.leaderboard.OwnEntry(period);
    std::int64_t best = own ? own->score : 0;
    std::int64_t rank = own ? own->rank : ctx.leaderboard.EntryCount(period);

    // The bonus is a share of the limited coins, rounded down: 2000 coins at 50 percent leave 1000
    // to claim.
    ctx.state[StateKeys::PENDING_BONUS] = {{"Mode", "Endless"},
                                           {"Score", score},
                                           {"Coins", coins * rules.endlessBonusPercent / 100},
                                           {"At", ctx.nowUnixSeconds}};
    ctx.state[StateKeys::LAST_MATCH_RESULT_AT] = ctx.nowUnixSeconds;
    AddQuestProgress(ctx, "EndlessModeTotalScore", score);
    AddQuestProgress(ctx, "GainCoins", granted);
    return {{"GainedCoins", granted}, {"BestScore", best}, {"Rank", rank}};
}

nlohmann::json AddCoinsForGameWonStoryModeBonus(FunctionContext& ctx, const Args& args) {
    LevelRef ref = ReadLevelRef(ctx, args);
    const nlohmann::json* pending = ClaimableBonus(ctx, "Story");
    // The claim must name the very level that left the bonus. The default of -1 can never match,
    // because ReadLevelRef accepts no negative index.
    if (!pending || pending->value("LevelWorld", "") != ref.world ||
        pending->value("LevelIndex", -1) != ref.index) {
        return {{"GainedCoins", 0}};
    }
    return ConsumeBonus(ctx,
                        "addCoinsForGameWonStoryModeBonus:" + ref.world + "/" + std::to_string(ref.index));
}

nlohmann::json AddCoinsForGameWonEndlessModeBonus(FunctionContext& ctx, const Args& args) {
    std::int64_t score = args.Int("Score", 0, ctx.content.matches.maxEndlessScore);
    const nlohmann::json* pending = ClaimableBonus(ctx, "Endless");
    // The score identifies the win, so it must equal the one reported with the result; a mismatch
    // pays 0 and keeps the bonus.
    if (!pending || pending->value("Score", std::int64_t{-1}) != score) {
        return {{"GainedCoins", 0}};
    }
    return ConsumeBonus(ctx, "addCoinsForGameWonEndlessModeBonus");
}

} // namespace server
