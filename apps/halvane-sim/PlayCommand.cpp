// `halvane-sim play`: real matches without a window. The match controller of the game plays
// against the embedded backend (server::Server on a throwaway SQLite database in a temporary
// folder) with a greedy bot that always makes the swap removing the most dots. Frames are as long
// as the longest wait of a match, so the matches run as fast as the machine allows and still take
// the same course as on screen.
//
// Sections:
//   - options and tallies
//   - TempFolder and Player: one match against the embedded backend
//   - the levels of a stage, the printed table
//   - RunPlay and the command's options (AddPlayCommand)

#include "apps/halvane-sim/SimCommands.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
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

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Longer than any single wait of the turn loop (1 s after an attack), so each wait is one frame.
constexpr float FRAME_SECONDS = 1.0f;
constexpr int MAX_FRAMES_PER_MATCH = 200000;
constexpr double BACKEND_TIMEOUT_SECONDS = 20.0;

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
};

struct Tally {
    int matches = 0;
    int wins = 0;
    long moves = 0;
    long livesLeft = 0;
    long score = 0;
    int unfinished = 0;
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (Root() / "halvane-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    // $TMPDIR when set; otherwise memory-backed /dev/shm where there is one, because the
    // preferences and the database sync every change to disk, which would set the pace.
    static std::filesystem::path Root() {
        std::error_code ignored;
        if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", ignored)) {
            return "/dev/shm";
        }
        return std::filesystem::temp_directory_path();
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path.empty()) {
            std::filesystem::remove_all(path, ignored);
        }
    }
    std::filesystem::path path;
};

// The player's side of one simulation: a guest account on the embedded backend with its data loaded.
class Player {
public:
    Player(engine::World& world, const std::filesystem::path& folder, const std::string& url)
        : world(world), prefs(folder, engine::ProtectedStore::Backend::File), transport(url),
          playFab(transport, nullptr,
                  Halvane::DeviceInfo{"halvane-sim-" + folder.filename().string(), "sim", "sim"}),
          data(playFab, prefs), session(data, prefs) {}

    // Runs frames until `done` holds; false on time-out.
    bool Pump(const std::function<bool()>& done) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(BACKEND_TIMEOUT_SECONDS);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            world.Step(0.0f);
            std::this_thread::yield();
        }
        return true;
    }

    // Login and the loading chain of the game's start.
    bool Load(std::string& why) {
        int step = 0;
        bool failed = false;
        const auto next = [&] { ++step; };
        const auto fail = [&](const Halvane::PlayFabError& error) {
            failed = true;
            why = error.ErrorMessage;
        };
        playFab.LoginAsGuest(next, fail);
        if (!Pump([&] { return step == 1 || failed; }) || failed) {
            return false;
        }
        session.InitUserInternalData(next, [&] { failed = true; });
        if (!Pump([&] { return step == 2 || failed; }) || failed) {
            why = "initUserInternalData failed";
            return false;
        }
        session.LoadGameSettings(next, [&] { failed = true; });
        if (!Pump([&] { return step == 3 || failed; }) || failed) {
            why = "getGameSettings failed";
            return false;
        }
        session.LoadHeroesCatalog(
            "HeroesCatalog",
            [&] {
                session.LoadTeamMembers();
                next();
            },
            fail);
        if (!Pump([&] { return step == 4 || failed; }) || failed) {
            return false;
        }
        session.LoadLevels(next, fail);
        if (!Pump([&] { return step == 5 || failed; }) || failed) {
            return false;
        }
        for (const TeamHeroElement& member : session.GetTeamMembers()) {
            startingStats.emplace(member.Id, *member.Stats);
        }
        return true;
    }

    // Every match is played with the heroes as they started, whatever the wins taught them,
    // levelled up to `heroLevel` as the backend's level-up would.
    void RestoreStartingHeroes(int heroLevel) {
        const std::int32_t percent = data.HeroStatsVariants.IncreaseHeroStatsPerLevelPercentage;
        for (TeamHeroElement& member : session.GetTeamMembers()) {
            if (auto found = startingStats.find(member.Id); found != startingStats.end()) {
                Stats stats = found->second;
                if (heroLevel > stats.Level) {
                    stats.Level = heroLevel;
                    stats.Atk = HeroRules::GetHeroStatAtLevel(found->second.Atk, percent, heroLevel);
                    stats.Def = HeroRules::GetHeroStatAtLevel(found->second.Def, percent, heroLevel);
                    stats.Hp = std::round(HeroRules::GetHeroStatAtLevel(found->second.Hp, percent, heroLevel));
                }
                *member.Stats = stats;
                if (CatalogHeroElement* hero = session.GetHero(member.Id)) {
                    *hero->Stats = stats;
                }
            }
        }
    }

    engine::World& world;
    PlayerPrefsManager prefs;
    Halvane::HttpBackendTransport transport;
    Halvane::PlayFabManager playFab;
    SessionData data;
    Halvane::SessionDataManager session;
    std::map<std::string, Stats> startingStats;
};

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
void PlayMatch(engine::World& world, Player& player, GameManager::MyGameManager& match, GreedyMatchBot& bot,
               Tally& tally, const PlayOptions& options) {
    std::unique_ptr<engine::LogCapture> quiet =
        options.verbose ? nullptr : std::make_unique<engine::LogCapture>();
    player.RestoreStartingHeroes(options.heroLevel);
    match.Init();
    match.StartGameFromBattleVsSplash();
    int moves = 0;
    int frames = 0;
    for (; frames < MAX_FRAMES_PER_MATCH && !match.HasMatchEnded(); ++frames) {
        if (match.CanStartMove()) {
            if (auto pair = bot.BestMove(match.dotsBoard->Rules()); pair && match.TryMove(*pair)) {
                ++moves;
            }
        }
        world.Step(FRAME_SECONDS);
    }
    Halvane::SessionDataManager& session = player.session;
    ++tally.matches;
    if (!match.HasMatchEnded()) {
        ++tally.unfinished;
    } else {
        const bool endless = session.GetGameType() == CustomEnums::GameType::Endless;
        tally.wins += !endless && session.HasPlayerWonGame() ? 1 : 0;
        tally.score += session.GetEndlessModeScore();
        tally.livesLeft += session.GetPlayerTeamRemainingLives();
        player.Pump([&] { return !match.IsWaitingForBackend(); });
    }
    tally.moves += moves;
    match.Dispose();
    world.Step(0.0f);
}

void PrintHeader(bool endless) {
    std::printf(endless ? "%-8s %-8s %8s %10s %8s %10s\n" : "%-8s %-8s %8s %10s %10s %10s\n", "stage",
                endless ? "" : "level", "matches", endless ? "score" : "win rate", "moves", "lives left");
}

void PrintRow(const std::string& stage, const std::string& level, const Tally& t, bool endless) {
    const double n = t.matches > 0 ? t.matches : 1;
    if (endless) {
        std::printf("%-8s %-8s %8d %10.1f %8.1f %10.2f\n", stage.c_str(), level.c_str(), t.matches,
                    t.score / n, t.moves / n, t.livesLeft / n);
    } else {
        std::printf("%-8s %-8s %8d %9.1f%% %10.1f %10.2f\n", stage.c_str(), level.c_str(), t.matches,
                    100.0 * t.wins / n, t.moves / n, t.livesLeft / n);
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
    std::unique_ptr<EmbeddedBackend> backend = EmbeddedBackend::Start(backendOptions);
    if (!backend) {
        std::cerr << "halvane-sim play: the embedded backend did not start\n";
        return 1;
    }
    int code = 0;
    {
        engine::World world;
        Player player(world, folder.path / "player", backend->url());
        std::string why;
        if (!player.Load(why)) {
            std::cerr << "halvane-sim play: loading the player failed: " << why << "\n";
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
    play->add_flag("--verbose", options->verbose, "the game's log on stderr");
    return [options] { return RunPlay(*options); };
}
