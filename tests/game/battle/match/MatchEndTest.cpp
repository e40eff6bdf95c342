// The end of a match: the win reported once, the extra life once, the bonus once, endless mode.
#include "tests/game/battle/match/MatchFixture.h"

namespace testing_match {
namespace {

// In field order: attack, defence and health of the team, then of the enemies. Enemies with 1
// health fall quickly while the team can hardly be worn down, so the match ends in a win.
constexpr Strengths STRONG_TEAM{100, 100, 1.0e7f, 1, 100, 1.0f};
// The reverse: the team has 1 health against enemies with a billion, so the match ends in a loss.
constexpr Strengths WEAK_TEAM{1, 100, 1.0f, 100, 100, 1.0e9f};

// Experience differs by position, 30 to 33, so a test can tell which entry reached which hero: the
// third one, t3, must end with 32.
json StoryWinAnswer() {
    json stats = json::array();
    for (int i = 0; i < 4; ++i) {
        stats.push_back({{"Level", 2}, {"Exp", 30 + i}, {"Atk", 110}, {"Def", 105}, {"Hp", 5500}});
    }
    return {{"GainedCoins", 120}, {"UpdatedHeroesStats", stats}};
}

// The report is sent when the match ends, but its answer waits in the backend until `DeliverAll`.
// The checks before that call show what the win does alone, and those after it what the answer
// adds.
TEST_F(MatchTest, AStoryWinIsReportedOnceAndGrantsItsRewards) {
    backend.OnFunction("gameWonStoryMode", StoryWinAnswer());
    Prepare(CustomEnums::GameType::Story, STRONG_TEAM);
    ASSERT_GT(PlayUntilEnd(), 0);
    EXPECT_TRUE(session.HasPlayerWonGame());
    EXPECT_EQ(session.GetGameStatus(), Status::Paused);
    EXPECT_EQ(data.Levels.Stage1MaxUnlockedLevel, 0) << "the server's answer unlocks the next level";
    // A second call for the same win must send nothing more, which the count of one request below
    // confirms.
    match->PlayerWonGame();
    Step(10);
    ASSERT_EQ(Requests("gameWonStoryMode"), 1);
    const json body = backend.sent.back().Body()["args"];
    EXPECT_EQ(body["CatalogVersion"], "HeroesCatalog");
    EXPECT_EQ(body["CharactersNames"], json::array({"t1", "t2", "t3", "t4"}));
    EXPECT_EQ(body["LevelIndex"], 0);
    EXPECT_EQ(body["LevelWorld"], "Stage1");

    // Read just before delivery, so the difference of 120 can come from nothing but the answer.
    const int coins = session.GetUserCoins();
    backend.DeliverAll();
    EXPECT_EQ(session.GetUserCoins(), coins + 120);
    EXPECT_EQ(session.GetHero("t3")->Stats->Exp, 32);
    EXPECT_EQ(session.GetHero("t3")->Stats->Level, 2);
    EXPECT_EQ(data.Levels.Stage1MaxUnlockedLevel, 1);
    EXPECT_EQ(endings, std::vector<bool>{true});
    EXPECT_TRUE(match->HasWonAGame());
    EXPECT_FALSE(match->CanStartMove());
}

// The ending callback stays silent when the report fails, so `endings` is empty here although the
// battle itself is over.
TEST_F(MatchTest, AFailedWinReportGrantsNothingAndLeavesTheMatchOver) {
    backend.On("POST /v1/functions/gameWonStoryMode", testing_backend::Unreachable());
    Prepare(CustomEnums::GameType::Story, STRONG_TEAM);
    ASSERT_GT(PlayUntilEnd(), 0);
    const int coins = session.GetUserCoins();
    backend.DeliverAll();
    EXPECT_EQ(session.GetUserCoins(), coins);
    EXPECT_TRUE(endings.empty());
    // The pause's resume must not reopen a finished match.
    match->PauseGame();
    match->UnpauseGame();
    EXPECT_FALSE(match->CanStartMove());
}

// Whatever the server did not grant, or the client cannot read, grants nothing here: no coins, no
// experience, no unlocked level; the player is offered the report again.
TEST_F(MatchTest, AWinReportThatFailsOrCannotBeReadGrantsNothingAndOffersARetry) {
    // A refusal comes as an Ok response with a null result and a named error in its body, so the
    // client has to read the body to see that nothing was granted.
    const auto refusal = [](const std::string& name) {
        return testing_backend::Ok({{"result", nullptr}, {"error", {{"name", name}, {"message", name}}}});
    };
    json shortStats = StoryWinAnswer();
    // Removes the fourth entry, leaving three for a team of four. A partial list must not be
    // applied to the heroes it does cover.
    shortStats["UpdatedHeroesStats"].erase(3);
    json noStats = StoryWinAnswer();
    noStats.erase("UpdatedHeroesStats");
    const std::vector<std::pair<std::string, Halvane::BackendResponse>> cases{
        {"unreachable", testing_backend::Unreachable()},
        {"level locked", refusal("LevelLocked")},
        {"too many results", refusal("TooManyMatchResults")},
        {"hero not owned", refusal("HeroNotOwned")},
        {"no stats", testing_backend::FunctionAnswers(noStats)},
        {"three stats for four heroes", testing_backend::FunctionAnswers(shortStats)},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        backend.On("POST /v1/functions/gameWonStoryMode", answer);
        // The cases share one fixture, so what an earlier case might have left is cleared before
        // the next match is prepared.
        data.Levels.Stage1MaxUnlockedLevel = 0;
        endings.clear();
        Prepare(CustomEnums::GameType::Story, STRONG_TEAM);
        ASSERT_GT(PlayUntilEnd(), 0);
        const int coins = session.GetUserCoins();
        backend.DeliverAll();
        EXPECT_EQ(session.GetUserCoins(), coins);
        EXPECT_EQ(session.GetHero("t3")->Stats->Exp, 0);
        EXPECT_EQ(data.Levels.Stage1MaxUnlockedLevel, 0);
        EXPECT_TRUE(endings.empty());
        // The three states are told apart: nothing has ended for the player, the failure is on
        // offer for a retry, and no request is still being waited for.
        EXPECT_TRUE(match->HasWinReportFailed());
        EXPECT_FALSE(match->IsWaitingForBackend());
        // The finished match is taken down before the next round, because `Prepare` adds a new hub
        // to the same world and points `match` at it.
        match->Dispose();
        engine::Destroy(match->object());
        Step();
    }
}

// A report whose answer was lost may have been applied: sent again under its first key, the server
// answers as it did then instead of counting the win twice.
TEST_F(MatchTest, ARetriedWinReportKeepsItsKeyAndItsAnswerUnlocksTheNextLevel) {
    // Counts the reports that reach the backend: the first gets no answer, each later one is
    // granted.
    int calls = 0;
    backend.On("POST /v1/functions/gameWonStoryMode", [&](const testing_backend::SentRequest&) {
        return calls++ == 0 ? testing_backend::Unreachable()
                            : testing_backend::FunctionAnswers(StoryWinAnswer());
    });
    Prepare(CustomEnums::GameType::Story, STRONG_TEAM);
    ASSERT_GT(PlayUntilEnd(), 0);
    backend.DeliverAll();
    ASSERT_TRUE(match->HasWinReportFailed());
    const int coins = session.GetUserCoins();

    // The second call comes while the first retry is unanswered and is ignored, so there are two
    // requests in all: the original and one retry.
    match->RetryWinReport();
    match->RetryWinReport();
    ASSERT_EQ(Requests("gameWonStoryMode"), 2) << "one retry while it is on its way";
    // The last two requests sent are the original and its retry, in that order. Both key and body
    // must match, since the server can recognise a repeat by its key only if the retry carries the
    // same one.
    const std::string key = backend.sent[backend.sent.size() - 2].Header("Idempotency-Key");
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(backend.sent.back().Header("Idempotency-Key"), key);
    EXPECT_EQ(backend.sent.back().Body(), backend.sent[backend.sent.size() - 2].Body());
    backend.DeliverAll();
    EXPECT_FALSE(match->HasWinReportFailed());
    EXPECT_EQ(session.GetUserCoins(), coins + 120);
    EXPECT_EQ(data.Levels.Stage1MaxUnlockedLevel, 1);
    EXPECT_EQ(endings, std::vector<bool>{true});

    match->RetryWinReport();
    EXPECT_EQ(Requests("gameWonStoryMode"), 2) << "a granted win is not reported again";
}

// The first answer does arrive and even names coins, but without a best score and rank it counts
// as a failed report, so its 10 coins are not added. The retry's full answer adds them once.
TEST_F(MatchTest, AFailedEndlessReportGrantsNothingUntilItsRetryIsAnswered) {
    int calls = 0;
    backend.On("POST /v1/functions/gameWonEndlessMode", [&](const testing_backend::SentRequest&) {
        return calls++ == 0
                   ? testing_backend::FunctionAnswers({{"GainedCoins", 10}})
                   : testing_backend::FunctionAnswers({{"GainedCoins", 10}, {"BestScore", 3}, {"Rank", 0}});
    });
    // The enemies have 1 health and the team 4000, so the match goes on through many enemies
    // before the team falls. Hence the higher limit on moves.
    Prepare(CustomEnums::GameType::Endless, {100, 100, 4000.0f, 60, 100, 1.0f});
    ASSERT_GT(PlayUntilEnd(400), 0);
    const int coins = session.GetUserCoins();
    backend.DeliverAll();
    EXPECT_EQ(session.GetUserCoins(), coins) << "an answer without its best score and rank";
    ASSERT_TRUE(match->HasWinReportFailed());
    match->RetryWinReport();
    backend.DeliverAll();
    EXPECT_EQ(session.GetUserCoins(), coins + 10);
    // An endless match ends when the team falls, yet it is announced as won once its report is
    // granted.
    EXPECT_EQ(endings, std::vector<bool>{true});
}

// A loss is announced at once, with no answer from the backend needed. After the extra life the
// same match can be lost again, which is why `endings` holds two entries for one match.
TEST_F(MatchTest, TheExtraLifeIsGivenOncePerMatch) {
    Prepare(CustomEnums::GameType::Story, WEAK_TEAM);
    ASSERT_GT(PlayUntilEnd(), 0);
    ASSERT_EQ(endings, std::vector<bool>{false});
    EXPECT_TRUE(session.CanUseExtraLife());

    match->GetExtraLife();
    EXPECT_FALSE(session.CanUseExtraLife());
    EXPECT_EQ(session.GetPlayerTeamRemainingLives(), 2);
    ASSERT_TRUE(WaitForPlayerTurn()) << "the same match goes on";

    ASSERT_GE(PlayUntilEnd(), 0);
    EXPECT_EQ(endings, (std::vector<bool>{false, false}));
    EXPECT_EQ(session.GetPlayerTeamRemainingLives(), 0);
    // Both ways to another life are tried after it was used, and neither may change the lives. The
    // hundred frames, five seconds of game time, leave room for a delayed effect to show.
    match->GetExtraLife();
    match->WatchAdsForExtraLife();
    EXPECT_EQ(session.GetPlayerTeamRemainingLives(), 0);
    Step(100);
    EXPECT_FALSE(match->CanStartMove());
    EXPECT_EQ(Requests("gameWonStoryMode"), 0);
}

// A claim needs two events for the same ad, the reward earned and then the ad closed. The test
// goes through a close without a reward, a reward from another ad, a claim that grants 0, one that
// grants 50, and a last try after the grant, which sends nothing.
TEST_F(MatchTest, TheBonusIsClaimedOnceAfterTheRewardWasEarned) {
    backend.OnFunction("gameWonStoryMode", StoryWinAnswer());
    int answers = 0;
    backend.On("POST /v1/functions/addCoinsForGameWonStoryModeBonus",
               [&](const testing_backend::SentRequest&) {
                   // The first claim grants nothing, so the player may try again.
                   return testing_backend::FunctionAnswers({{"GainedCoins", answers++ == 0 ? 0 : 50}});
               });
    Prepare(CustomEnums::GameType::Story, STRONG_TEAM);
    ASSERT_GT(PlayUntilEnd(), 0);
    backend.DeliverAll();
    const std::string ad(GameManager::MyGameManager::EXTRA_COINS_AD);

    match->onRewardedAdClosedEvent(ad, "unit");
    EXPECT_EQ(Requests("addCoinsForGameWonStoryModeBonus"), 0) << "closed without the reward";
    // The reward belongs to a different ad, so the close that follows must not count as earned.
    match->onRewardedAdUserEarnedRewardEvent("gainExtraLife", "unit");
    match->onRewardedAdClosedEvent(ad, "unit");
    EXPECT_EQ(Requests("addCoinsForGameWonStoryModeBonus"), 0) << "another ad's reward";

    match->onRewardedAdUserEarnedRewardEvent(ad, "unit");
    match->onRewardedAdClosedEvent(ad, "unit");
    backend.DeliverAll();
    ASSERT_EQ(Requests("addCoinsForGameWonStoryModeBonus"), 1);

    // The earlier claim brought 0 coins, so the bonus is still open. Two full rounds of events
    // send one more request, because the second round finds the first one's claim unanswered.
    const int coins = session.GetUserCoins();
    for (int i = 0; i < 2; ++i) {
        match->onRewardedAdUserEarnedRewardEvent(ad, "unit");
        match->onRewardedAdClosedEvent(ad, "unit");
    }
    EXPECT_EQ(Requests("addCoinsForGameWonStoryModeBonus"), 2) << "one claim while the answer is on its way";
    const json body = backend.sent.back().Body()["args"];
    EXPECT_EQ(body, (json{{"LevelWorld", "Stage1"}, {"LevelIndex", 0}}));
    backend.DeliverAll();
    EXPECT_EQ(session.GetUserCoins(), coins + 50);

    // With 50 coins granted the bonus is used up, so the count stays at two.
    match->onRewardedAdUserEarnedRewardEvent(ad, "unit");
    match->onRewardedAdClosedEvent(ad, "unit");
    EXPECT_EQ(Requests("addCoinsForGameWonStoryModeBonus"), 2);
}

TEST_F(MatchTest, EndlessEnemiesAreReplacedByStrongerOnesAndTheLossReportsTheScore) {
    // Enemies fall at every hit; the team loses slowly to their growing strength.
    Strengths s{100, 100, 4000.0f, 60, 100, 1.0f};
    backend.OnFunction("gameWonEndlessMode", {{"GainedCoins", 10}, {"BestScore", 3}, {"Rank", 0}});
    Prepare(CustomEnums::GameType::Endless, s);
    ASSERT_GT(PlayUntilEnd(400), 0);
    const Team* enemies = data.FightingManager.GetEnemyTeam();
    // Enemies are replaced slot by slot, so the highest level over all slots is what shows that
    // stronger ones came in.
    int highest = 0;
    for (const TeamHero& hero : enemies->Heroes) {
        highest = std::max(highest, hero.Level);
    }
    EXPECT_GT(highest, 2);
    const int score = session.GetEndlessModeScore();
    EXPECT_GE(score, 4);
    ASSERT_EQ(Requests("gameWonEndlessMode"), 1);
    // The whole argument object is compared, so the request must carry the score and no other
    // field.
    EXPECT_EQ(backend.sent.back().Body()["args"], (json{{"Score", score}}));
    const int coins = session.GetUserCoins();
    backend.DeliverAll();
    EXPECT_EQ(session.GetUserCoins(), coins + 10);
    EXPECT_EQ(endings, std::vector<bool>{true});
}

} // namespace
} // namespace testing_match

namespace testing_match {
namespace {

// The interstitial unit reports closes and failed loads at any time; only an interstitial this
// match showed may start it over.
TEST_F(MatchTest, InterstitialEventsNeverRestartAMatchInProgress) {
    Prepare(CustomEnums::GameType::Story);
    ASSERT_TRUE(WaitForPlayerTurn());
    ASSERT_TRUE(match->TryMove(*bot.BestMove(Board())));
    ASSERT_TRUE(StepUntil([&] { return session.GetGameStatus() == Status::EnemyTurn; }));
    // Status, mana and the running turn chain are compared after the events, as a restart in the
    // middle of the enemy's turn would disturb them.
    const float mana = session.GetPlayerTeamSpellLoaded();
    match->onInterstitialAdFailedToLoadEvent("interstitial", "unit");
    match->onInterstitialAdClosedEvent("interstitial", "unit");
    EXPECT_EQ(session.GetGameStatus(), Status::EnemyTurn);
    EXPECT_EQ(session.GetPlayerTeamSpellLoaded(), mana);
    EXPECT_TRUE(match->IsTurnChainRunning());
}

} // namespace
} // namespace testing_match
