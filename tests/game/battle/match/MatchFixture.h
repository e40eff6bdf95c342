/*
 * Sets up whole matches for the tests that derive from it and plays them without a screen. A test
 * first calls `Prepare`, which loads heroes, team and levels, creates the hub and starts the
 * match; before that `match` is null. Time passes only through the stepping helpers, and a
 * request's answer arrives when the test delivers it, so a test can look at the state between any
 * two of these. The bot supplies moves on the seeded board, and `endings` collects each result the
 * match announces.
 */
#pragma once
// A match controller on a world without a window: session data over a scripted backend, fresh
// preferences, a team of four and a story level, the engine's generator seeded, frames stepped by
// hand. The hub's statics point at these for the test's length.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "game/battle/match/GreedyMatchBot.h"
#include "game/battle/match/MyGameManager.h"
#include "game/board/view/DotsBoardView.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/session/SessionData.h"
#include "game/data/session/SessionDataManager.h"

#include "support/TempFolder.h"
#include "tests/game/data/backend/FakeBackendTransport.h"
#include "tests/support/Pumping.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_match {

using nlohmann::json;
using Status = CustomEnums::GameStatus;

// Tests fill this by position, so the order of the fields matters. The defaults make both sides
// equal.
struct Strengths {
    int teamAtk = 100, teamDef = 100;
    float teamHp = 5000;
    int enemyAtk = 100, enemyDef = 100;
    float enemyHp = 5000;
};

class MatchTest : public ::testing::Test {
protected:
    // Twenty frames make a second of game time, so the usual limit of 4000 frames allows 200
    // seconds.
    static constexpr float FRAME = 0.05f;

    // Members are built in this order and destroyed in reverse. Each one that takes others by
    // reference, such as `session` over `data` and `data` over `playFab` and `prefs`, has to stay
    // below them.
    engine::World world;
    testing_backend::FakeBackendTransport backend;
    support::TempFolder folder;
    PlayerPrefsManager prefs{folder.path, engine::ProtectedStore::Backend::File};
    Halvane::PlayFabManager playFab{backend, nullptr, Halvane::DeviceInfo{"device-1", "m", "os"}};
    SessionData data{playFab, prefs};
    Halvane::SessionDataManager session{data, prefs};
    GameManager::MyGameManager* match = nullptr;
    GreedyMatchBot bot;
    std::vector<bool> endings;

    void SetUp() override {
        // With the same seed each test gets the same boards and the same course of play on every
        // run.
        engine::Random::Seed(7);
        engine::Input::Reset();
        GameManager::_sessionDataManager = &session;
        GameManager::_playFabManager = &playFab;
        session.SetHasToShowGameTutorial(false);
        session.SetHasToShowEndlessTutorial(false);
    }
    // The statics and the time scale outlive the test while the members they refer to do not, so
    // they are put back here. `_gameState` is cleared too, as a test may have set it to a local of
    // its own.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameManager::_sessionDataManager = nullptr;
        GameManager::_playFabManager = nullptr;
        GameManager::_gameState = nullptr;
        engine::Input::Reset();
    }

    // The stats are filled as level, experience, attack, health, defence, so health comes before
    // defence there but after it in the parameters.
    static CatalogHeroElement Hero(const std::string& id, const std::string& rarity, int atk, int def,
                                   float hp) {
        CatalogHeroElement hero;
        hero.Id = id;
        hero.Name = "Hero " + id;
        *hero.Stats = ::Stats{1, 0, atk, hp, def};
        hero.Settings->Rarity = rarity;
        hero.IsBought = true;
        return hero;
    }

    // Four team heroes t1..t4 and four enemies e1..e4 of the given strengths; level 0 of Stage1.
    void Prepare(CustomEnums::GameType type, const Strengths& s = {}) {
        HeroStatsVariants variants;
        // Multipliers of 1 leave the health given in `Strengths` unscaled, while growth per level
        // stays on for the tests with stronger enemies.
        variants.IncreaseHeroStatsPerLevelPercentage = 10;
        variants.PlayerHpMultiplier = 1;
        variants.EnemyHpMultiplier = 1;
        data.FightingManager.SetHeroStatsVariants(variants);
        std::vector<CatalogHeroElement> heroes;
        std::vector<TeamHeroElement> team;
        for (int i = 1; i <= 4; ++i) {
            heroes.push_back(Hero("t" + std::to_string(i), "Common", s.teamAtk, s.teamDef, s.teamHp));
            TeamHeroElement member;
            member.Id = heroes.back().Id;
            member.Name = heroes.back().Name;
            member.Stats = heroes.back().Stats;
            member.Settings = heroes.back().Settings;
            member.TeamIndex = "TeamMember" + std::to_string(i);
            team.push_back(member);
        }
        for (int i = 1; i <= 4; ++i) {
            heroes.push_back(Hero("e" + std::to_string(i), "Common", s.enemyAtk, s.enemyDef, s.enemyHp));
        }
        data.HeroesCatalogs.LoadCatalog(heroes);
        data.TeamMembers.LoadMembers(team);
        LevelListItemElement level{0, "First", "Stage1", {"e1", "e2", "e3", "e4"}, 1};
        // A second level exists so that winning the first has something to unlock, seen as the
        // maximum going from 0 to 1.
        data.Levels.Stage1Levels = {level,
                                    LevelListItemElement{1, "Second", "Stage1", {"e1", "e2", "e3", "e4"}, 2}};
        data.Levels.Stage1MaxUnlockedLevel = 0;
        session.SetCurrentLevel(level);
        session.SetGameType(type);

        match = world.CreateObject("Hub")->AddComponent<GameManager::MyGameManager>();
        // Set before `Init`, so no ending can come before there is a listener.
        match->onMatchEnded = [this](bool won) { endings.push_back(won); };
        match->Init();
        match->StartGameFromBattleVsSplash();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(FRAME);
        }
    }
    // Steps until the condition holds; a failure after `maxFrames` frames.
    ::testing::AssertionResult StepUntil(const std::function<bool()>& condition, int maxFrames = 4000) {
        return support::StepsUntil(world, condition, FRAME, support::PumpLimit::Frames(maxFrames));
    }
    ::testing::AssertionResult WaitForPlayerTurn() {
        return StepUntil([this] { return match->CanStartMove(); });
    }
    DotsBoardManager& Board() { return match->dotsBoard->Rules(); }

    // A swap of two neighbours that makes no run; the board has one unless it is a strange one.
    std::optional<DotsToSwap> MoveWithoutRun() {
        // Looks at horizontal neighbours alone, row by row, and stops one column short so that the
        // right-hand dot exists. Pairs of equal type are passed over, since swapping them would
        // leave the board looking unchanged.
        for (int32_t r = 0; r < Board().Rows(); ++r) {
            for (int32_t c = 0; c + 1 < Board().Columns(); ++c) {
                DotsToSwap pair{Board().GetDot(r, c), Board().GetDot(r, c + 1)};
                if (pair.IsComplete() && pair.SelectedDot->Type != pair.DestinationDot->Type &&
                    bot.RemovedBySwap(Board(), pair) == 0) {
                    return pair;
                }
            }
        }
        return std::nullopt;
    }
    // Plays the bot's moves until the match ends; how many moves it took, or -1 when it did not end.
    int PlayUntilEnd(int maxMoves = 200) {
        // Each round waits for the player's turn or the end and looks at the end first. A match
        // decided by the third move returns 3 from the fourth round. A wait that runs out, a
        // missing or refused move, or too many rounds gives -1, so tests compare with 0.
        for (int moves = 0; moves < maxMoves; ++moves) {
            if (!StepUntil([this] { return match->CanStartMove() || match->HasMatchEnded(); })) {
                return -1;
            }
            if (match->HasMatchEnded()) {
                return moves;
            }
            auto pair = bot.BestMove(Board());
            if (!pair || !match->TryMove(*pair)) {
                return -1;
            }
            Step();
        }
        return -1;
    }
    // Counts requests as soon as they are sent, answered or not, which lets tests check for a
    // duplicate before delivering anything.
    int Requests(const std::string& function) const {
        int count = 0;
        for (const auto& route : backend.Routes()) {
            count += route == "POST /v1/functions/" + function ? 1 : 0;
        }
        return count;
    }
    std::vector<DotType> Types() const { return match->dotsBoard->Rules().GetDotsBoard().GetCellTypes(); }
};

} // namespace testing_match
