// `halvane-sim play`: real matches without a window. The match controller of the game plays
// against the embedded backend (server::Server on a throwaway SQLite database in a temporary
// folder) with a greedy bot that always makes the swap removing the most dots, after a special attack
// when one is charged and lets that swap remove more. Frames are as long
// as the longest wait of a match, so the matches run as fast as the machine allows and still take
// the same course as on screen.
//
// Sections:
//   - options and tallies
//   - TempFolder and Player: one match against the embedded backend
//   - the levels of a stage, the printed table
//   - RunPlay and the command's options (AddPlayCommand)

#include "apps/halvane-sim/SimCommands.h"
#include "apps/halvane-sim/SimPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/match/GreedyMatchBot.h"
#include "game/battle/match/MyGameManager.h"
#include "game/board/view/DotsBoardView.h"
#include "game/data/backend/HttpBackendTransport.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/embedded/EmbeddedBackend.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/rules/HeroRules.h"
#include "game/data/session/SessionData.h"
#include "game/data/session/SessionDataManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using halvanesim::SimPlayer;
using halvanesim::TempFolder;

// Each frame lasts until the next routine's wait ends (never longer than this, which is longer than
// any wait of the turn loop), so a match takes as many frames as it has waits and its game time is
// the sum of those waits. Routines that move along frame by frame (the bars' fills) get frames as
// long as the screen's, and so do the frames in which no routine waits on time (the player's turn
// before the bot's move, a routine just started), which a longer frame would count as played.
constexpr float FRAME_SECONDS = 1.0f;
constexpr float SCREEN_FRAME_SECONDS = 1.0f / 60.0f;
// Lets a frame end just past the wait it was cut to, not a rounding short of it.
constexpr double FRAME_MARGIN_SECONDS = 1e-4;
constexpr int MAX_FRAMES_PER_MATCH = 200000;

struct PlayOptions {
    std::string mode = "story";
    int stage = 1;
    int level = 0;
    int matches = 200;
    unsigned seed = 1;
    bool allLevels = false;
    bool verbose = false;
    // The starting heroes' level for every match: 1 as a new player has them, higher to see what
    // the levels ask of a player who has levelled the team with earlier wins.
    int heroLevel = 1;
    // What a match lasts in real time is its game time at speed 1x plus the player's thinking,
    // assumed to take this long before each move.
    double thinkSeconds = 2.0;
    // Four catalog heroes for the slots in order, bought for the player first; empty: the new
    // player's team.
    std::vector<std::string> team;
};

struct Tally {
    int matches = 0;
    int wins = 0;
    long moves = 0;
    long livesLeft = 0;
    long score = 0;
    int unfinished = 0;
    // Per finished match: its game time at speed 1x plus the thinking of its moves.
    std::vector<double> secondsPerMatch;
};

double MeanOf(const std::vector<double>& values) {
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// The nearest-rank 90th percentile.
double P90Of(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(0.9 * values.size()));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

float NextFrameSeconds(engine::World& world) {
    const double wait = world.routines().UnscaledSecondsUntilNextResume().value_or(0.0);
    return static_cast<float>(
        std::clamp(wait + FRAME_MARGIN_SECONDS, double{SCREEN_FRAME_SECONDS}, double{FRAME_SECONDS}));
}

std::vector<LevelListItemElement>* StageLevels(Halvane::SessionDataManager& session, int stage) {
    switch (stage) {
    case 1:
        return &session.GetStage1Levels();
    case 2:
        return &session.GetStage2Levels();
    case 3:
        return &session.GetStage3Levels();
    default:
        return nullptr;
    }
}

// One match to its end; adds it to the tally.
void PlayMatch(engine::World& world, SimPlayer& player, GameManager::MyGameManager& match,
               GreedyMatchBot& bot, Tally& tally, const PlayOptions& options) {
    std::unique_ptr<engine::LogCapture> quiet =
        options.verbose ? nullptr : std::make_unique<engine::LogCapture>();
    player.RestoreStartingHeroes(options.heroLevel);
    match.Init();
    match.StartGameFromBattleVsSplash();
    int moves = 0;
    int frames = 0;
    const double gameTimeAtStart = engine::Time::time();
    for (; frames < MAX_FRAMES_PER_MATCH && !match.HasMatchEnded(); ++frames) {
        if (match.TryBotMove(bot)) {
            ++moves;
        }
        world.Step(NextFrameSeconds(world));
    }
    const double gameSeconds = engine::Time::time() - gameTimeAtStart;
    Halvane::SessionDataManager& session = player.session;
    ++tally.matches;
    if (!match.HasMatchEnded()) {
        ++tally.unfinished;
    } else {
        const bool endless = session.GetGameType() == CustomEnums::GameType::Endless;
        tally.wins += !endless && session.HasPlayerWonGame() ? 1 : 0;
        tally.score += session.GetEndlessModeScore();
        tally.livesLeft += session.GetPlayerTeamRemainingLives();
        tally.secondsPerMatch.push_back(gameSeconds + options.thinkSeconds * moves);
        player.Pump([&] { return !match.IsWaitingForBackend(); });
    }
    tally.moves += moves;
    match.Dispose();
    world.Step(0.0f);
}

void PrintHeader(bool endless) {
    std::printf(endless ? "%-8s %-8s %8s %10s %8s %10s %9s %9s\n" : "%-8s %-8s %8s %10s %10s %10s %9s %9s\n",
                "stage", endless ? "" : "level", "matches", endless ? "score" : "win rate", "moves",
                "lives left", "s/match", "p90 s");
}

void PrintRow(const std::string& stage, const std::string& level, const Tally& t, bool endless) {
    const double n = t.matches > 0 ? t.matches : 1;
    if (endless) {
        std::printf("%-8s %-8s %8d %10.1f %8.1f %10.2f %9.1f %9.1f\n", stage.c_str(), level.c_str(),
                    t.matches, t.score / n, t.moves / n, t.livesLeft / n, MeanOf(t.secondsPerMatch),
                    P90Of(t.secondsPerMatch));
    } else {
        std::printf("%-8s %-8s %8d %9.1f%% %10.1f %10.2f %9.1f %9.1f\n", stage.c_str(), level.c_str(),
                    t.matches, 100.0 * t.wins / n, t.moves / n, t.livesLeft / n, MeanOf(t.secondsPerMatch),
                    P90Of(t.secondsPerMatch));
    }
    if (t.unfinished > 0) {
        std::printf("  (%d matches did not end within %d frames)\n", t.unfinished, MAX_FRAMES_PER_MATCH);
    }
}

int RunPlay(const PlayOptions& options) {
    const bool endless = options.mode == "endless";
    if (!endless && options.mode != "story") {
        std::cerr << "halvane-sim play: --mode is story or endless\n";
        return 2;
    }
    if (std::set<std::string>(options.team.begin(), options.team.end()).size() != options.team.size()) {
        std::cerr << "halvane-sim play: --team names a hero twice\n";
        return 2;
    }
    TempFolder folder;
    if (folder.path.empty()) {
        std::cerr << "halvane-sim play: no temporary folder\n";
        return 1;
    }
    engine::Random::Seed(options.seed);
    if (!options.verbose) {
        // The embedded server's request log would bury the table.
        spdlog::set_level(spdlog::level::warn);
    }
    EmbeddedBackend::Options backendOptions = EmbeddedBackend::DefaultOptions();
    backendOptions.dataFolder = folder.path / "backend";
    if (!options.team.empty()) {
        // The throwaway player starts rich enough for any four heroes.
        backendOptions.contentFolder =
            halvanesim::RichNewPlayerContent(backendOptions.contentFolder, folder.path);
        if (backendOptions.contentFolder.empty()) {
            std::cerr << "halvane-sim play: the server content could not be copied\n";
            return 1;
        }
    }
    std::unique_ptr<EmbeddedBackend> backend = EmbeddedBackend::Start(backendOptions);
    if (!backend) {
        std::cerr << "halvane-sim play: the embedded backend did not start\n";
        return 1;
    }
    int code = 0;
    {
        engine::World world;
        SimPlayer player(world, folder.path / "player", backend->url());
        std::string why;
        if (!player.Load(why)) {
            std::cerr << "halvane-sim play: loading the player failed: " << why << "\n";
            return 1;
        }
        if (!options.team.empty() && !player.UseTeam(options.team, why)) {
            std::cerr << "halvane-sim play: --team: " << why << "\n";
            return 1;
        }
        player.session.SetHasToShowGameTutorial(false);
        player.session.SetHasToShowEndlessTutorial(false);
        GameManager::_sessionDataManager = &player.session;
        GameManager::_playFabManager = &player.playFab;
        auto* match = world.CreateObject("Hub")->AddComponent<GameManager::MyGameManager>();
        GreedyMatchBot bot;

        // What to play: one level, every level of every stage, or the endless mode.
        std::vector<std::pair<int, int>> levels;
        if (endless) {
            levels.emplace_back(0, 0);
        } else if (options.allLevels) {
            for (int stage = 1; stage <= 3; ++stage) {
                for (int i = 0; i < static_cast<int>(StageLevels(player.session, stage)->size()); ++i) {
                    levels.emplace_back(stage, i);
                }
            }
        } else {
            auto* list = StageLevels(player.session, options.stage);
            if (list == nullptr || options.level < 0 || options.level >= static_cast<int>(list->size())) {
                std::cerr << "halvane-sim play: no level " << options.level << " in stage " << options.stage
                          << "\n";
                code = 2;
                levels.clear();
            } else {
                levels.emplace_back(options.stage, options.level);
            }
        }

        const auto started = std::chrono::steady_clock::now();
        int played = 0;
        if (!levels.empty()) {
            PrintHeader(endless);
        }
        for (const auto& [stage, index] : levels) {
            player.session.SetGameType(endless ? CustomEnums::GameType::Endless
                                               : CustomEnums::GameType::Story);
            std::string levelName = "-";
            if (!endless) {
                const LevelListItemElement level =
                    (*StageLevels(player.session, stage))[static_cast<std::size_t>(index)];
                player.session.SetCurrentLevel(level);
                levelName = std::to_string(index) + " L" + std::to_string(level.EnemyLevel);
            }
            Tally tally;
            for (int m = 0; m < options.matches; ++m) {
                PlayMatch(world, player, *match, bot, tally, options);
            }
            played += tally.matches;
            PrintRow(endless ? "endless" : "Stage" + std::to_string(stage), levelName, tally, endless);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (played > 0) {
            std::printf("%d matches in %.2f s: %.1f matches per second\n", played, seconds,
                        seconds > 0 ? played / seconds : 0.0);
            std::printf("s/match, p90 s: real time of a match at speed 1x, its waits plus %.1f s of "
                        "thinking per move\n",
                        options.thinkSeconds);
        }
        engine::Destroy(match->object());
        world.Step(0.0f);
        GameManager::_sessionDataManager = nullptr;
        GameManager::_playFabManager = nullptr;
    }
    backend->Stop();
    return code;
}

} // namespace

SimCommand AddPlayCommand(CLI::App& app) {
    auto options = std::make_shared<PlayOptions>();
    CLI::App* play = app.add_subcommand("play", "Real matches without a window: the game's match controller "
                                                "against the embedded backend, played by a greedy bot");
    play->add_option("--mode", options->mode, "story or endless")->check(CLI::IsMember({"story", "endless"}));
    play->add_option("--stage", options->stage, "story stage, 1 to 3")->check(CLI::Range(1, 3));
    play->add_option("--level", options->level, "story level within the stage, from 0");
    play->add_option("--matches", options->matches, "matches per level")->check(CLI::PositiveNumber);
    play->add_option("--seed", options->seed, "seed of the board's and the fights' random numbers");
    play->add_flag("--all-levels", options->allLevels, "every level of every stage, one row each");
    play->add_option("--hero-level", options->heroLevel,
                     "the starting heroes levelled up to this level for every match (default 1)")
        ->check(CLI::Range(1, HeroRules::MAX_HERO_LEVEL));
    play->add_option(
            "--think-seconds", options->thinkSeconds,
            "the player's assumed thinking before each move, added to the seconds per match (default 2)")
        ->check(CLI::NonNegativeNumber);
    play->add_option("--team", options->team,
                     "four catalog hero ids, one per slot (id,id,id,id), bought for the player first")
        ->delimiter(',')
        ->expected(4);
    play->add_flag("--verbose", options->verbose, "the game's log on stderr");
    return [options] { return RunPlay(*options); };
}
