#include "sim/MatchSimulation.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/match/GreedyMatchBot.h"
#include "game/battle/match/MyGameManager.h"
#include "game/data/session/SessionDataManager.h"
#include "sim/RichNewPlayerContent.h"

#include <spdlog/spdlog.h>

namespace sim {
namespace {

// A step lasts until the next routine's wait ends, in whole frames of the window's clock (at most a
// second of them; a longer wait takes more steps), so a match takes about as many steps as it has
// waits and its game time is what its waits come to at 60 frames per second. Routines that move
// along frame by frame (the bars' fills) get single frames, and so do the frames in which no
// routine waits on time (the player's turn before the bot's move, a routine just started), which a
// longer step would count as played.
constexpr int MAX_FRAMES_PER_STEP = ScreenFrameClock::FRAMES_PER_SECOND;

} // namespace

// The bot moves in an Update, as the game's autoplay does in the controller's: the turn handed over
// in one frame's routines is taken in the next frame, not in the same one.
class MatchSimulation::BotHand : public engine::Component {
public:
    void Update() override {
        if (match != nullptr && match->TryBotMove(bot)) {
            ++moves;
        }
    }

    GameManager::MyGameManager* match = nullptr;
    GreedyMatchBot bot;
    int moves = 0;
};

MatchSimulation::MatchSimulation(const Settings& settings)
    : settings(settings), folder("halvane-sim", support::TempFolder::Place::Memory), clock(settings.seed) {}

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
    engine::Object* hub = simulation->world->CreateObject("Hub");
    simulation->match = hub->AddComponent<GameManager::MyGameManager>();
    simulation->hand = hub->AddComponent<BotHand>();
    simulation->hand->match = simulation->match;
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

float MatchSimulation::NextStepSeconds() {
    if (settings.everyFrame) {
        return clock.Advance(0.0, 1);
    }
    return clock.Advance(world->routines().UnscaledSecondsUntilNextResume().value_or(0.0),
                         MAX_FRAMES_PER_STEP);
}

void MatchSimulation::PlayMatch(PlayTally& tally) {
    std::unique_ptr<engine::LogCapture> quiet =
        settings.verbose ? nullptr : std::make_unique<engine::LogCapture>();
    player->RestoreStartingHeroes(settings.heroLevel);
    match->Init();
    match->StartGameFromBattleVsSplash();
    hand->moves = 0;
    const double gameTimeAtStart = engine::Time::time();
    for (int steps = 0; steps < MAX_STEPS_PER_MATCH && !match->HasMatchEnded(); ++steps) {
        world->Step(NextStepSeconds());
    }
    const int moves = hand->moves;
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
