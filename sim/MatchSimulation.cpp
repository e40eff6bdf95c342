#include "sim/MatchSimulation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/match/MyGameManager.h"
#include "game/data/session/SessionDataManager.h"
#include "sim/RichNewPlayerContent.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace sim {
namespace {

// Each frame lasts until the next routine's wait ends (never longer than this, which is longer than
// any wait of the turn loop), so a match takes as many frames as it has waits and its game time is
// the sum of those waits. Routines that move along frame by frame (the bars' fills) get frames as
// long as the screen's, and so do the frames in which no routine waits on time (the player's turn
// before the bot's move, a routine just started), which a longer frame would count as played.
constexpr float FRAME_SECONDS = 1.0f;
constexpr float SCREEN_FRAME_SECONDS = 1.0f / 60.0f;
// Lets a frame end just past the wait it was cut to, not a rounding short of it.
constexpr double FRAME_MARGIN_SECONDS = 1e-4;

float NextFrameSeconds(engine::World& world) {
    const double wait = world.routines().UnscaledSecondsUntilNextResume().value_or(0.0);
    return static_cast<float>(
        std::clamp(wait + FRAME_MARGIN_SECONDS, double{SCREEN_FRAME_SECONDS}, double{FRAME_SECONDS}));
}

} // namespace

MatchSimulation::MatchSimulation(const Settings& settings)
    : settings(settings), folder("halvane-sim", support::TempFolder::Place::Memory) {}

std::unique_ptr<MatchSimulation> MatchSimulation::Start(const Settings& settings, Failure& failure) {
    using Step = Failure::Step;
    std::unique_ptr<MatchSimulation> simulation(new MatchSimulation(settings));
    if (!simulation->folder) {
        failure = {Step::Folder, {}};
        return nullptr;
    }
    engine::Random::Seed(settings.seed);
    if (!settings.verbose) {
        // The embedded server's request log would bury the table.
        spdlog::set_level(spdlog::level::warn);
    }
    const std::filesystem::path& folder = simulation->folder.path;
    EmbeddedBackend::Options backendOptions = EmbeddedBackend::DefaultOptions();
    backendOptions.dataFolder = folder / "backend";
    if (!settings.team.empty()) {
        // The throwaway player starts rich enough for any four heroes.
        backendOptions.contentFolder = RichNewPlayerContent(backendOptions.contentFolder, folder);
        if (backendOptions.contentFolder.empty()) {
            failure = {Step::Content, {}};
            return nullptr;
        }
    }
    simulation->backend = EmbeddedBackend::Start(backendOptions);
    if (!simulation->backend) {
        failure = {Step::Backend, {}};
        return nullptr;
    }
    simulation->world = std::make_unique<engine::World>();
    simulation->player =
        std::make_unique<SimPlayer>(*simulation->world, folder / "player", simulation->backend->url());
    SimPlayer& player = *simulation->player;
    if (!player.Load(failure.why)) {
        failure.step = Step::LoadPlayer;
        return nullptr;
    }
    if (!settings.team.empty() && !player.UseTeam(settings.team, failure.why)) {
        failure.step = Step::Team;
        return nullptr;
    }
    player.session.SetHasToShowGameTutorial(false);
    player.session.SetHasToShowEndlessTutorial(false);
    GameManager::_sessionDataManager = &player.session;
    GameManager::_playFabManager = &player.playFab;
    simulation->match = simulation->world->CreateObject("Hub")->AddComponent<GameManager::MyGameManager>();
    return simulation;
}

MatchSimulation::~MatchSimulation() {
    if (match != nullptr) {
        engine::Destroy(match->object());
        world->Step(0.0f);
        GameManager::_sessionDataManager = nullptr;
        GameManager::_playFabManager = nullptr;
    }
    // The player's requests end before the backend does.
    player.reset();
    world.reset();
    if (backend) {
        backend->Stop();
    }
}

const std::vector<LevelListItemElement>* MatchSimulation::StageLevels(int stage) {
    Halvane::SessionDataManager& session = player->session;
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

PlayTally MatchSimulation::PlayStory(int stage, int level, int matches) {
    player->session.SetGameType(CustomEnums::GameType::Story);
    player->session.SetCurrentLevel((*StageLevels(stage))[static_cast<std::size_t>(level)]);
    PlayTally tally;
    for (int m = 0; m < matches; ++m) {
        PlayMatch(tally);
    }
    return tally;
}

PlayTally MatchSimulation::PlayEndless(int matches) {
    player->session.SetGameType(CustomEnums::GameType::Endless);
    PlayTally tally;
    for (int m = 0; m < matches; ++m) {
        PlayMatch(tally);
    }
    return tally;
}

void MatchSimulation::PlayMatch(PlayTally& tally) {
    std::unique_ptr<engine::LogCapture> quiet =
        settings.verbose ? nullptr : std::make_unique<engine::LogCapture>();
    player->RestoreStartingHeroes(settings.heroLevel);
    match->Init();
    match->StartGameFromBattleVsSplash();
    int moves = 0;
    int frames = 0;
    const double gameTimeAtStart = engine::Time::time();
    for (; frames < MAX_FRAMES_PER_MATCH && !match->HasMatchEnded(); ++frames) {
        if (match->TryBotMove(bot)) {
            ++moves;
        }
        world->Step(NextFrameSeconds(*world));
    }
    const double gameSeconds = engine::Time::time() - gameTimeAtStart;
    Halvane::SessionDataManager& session = player->session;
    ++tally.matches;
    if (!match->HasMatchEnded()) {
        ++tally.unfinished;
    } else {
        const bool endless = session.GetGameType() == CustomEnums::GameType::Endless;
        tally.wins += !endless && session.HasPlayerWonGame() ? 1 : 0;
        tally.score += session.GetEndlessModeScore();
        tally.livesLeft += session.GetPlayerTeamRemainingLives();
        tally.secondsPerMatch.push_back(gameSeconds + settings.thinkSeconds * moves);
        player->Pump([&] { return !match->IsWaitingForBackend(); });
    }
    tally.moves += moves;
    match->Dispose();
    world->Step(0.0f);
}

} // namespace sim
