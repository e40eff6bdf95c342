#pragma once
// Real matches without a window: the match controller of the game plays against the embedded
// backend (server::Server on a throwaway SQLite database in a temporary folder) with a greedy
// bot that always makes the swap removing the most dots, after a special attack when one is
// charged and lets that swap remove more. A step of the world lasts until the next wait ends, as many
// frames of the window's 60-per-second clock as that takes, so the matches run as fast as the
// machine allows and still take the same course, and the same game time, as on screen.
//
//   sim::MatchSimulation::Failure failure;
//   auto simulation = sim::MatchSimulation::Start(settings, failure);
//   if (!simulation) ...
//   sim::PlayTally tally = simulation->PlayStory(1, 0, 200);

#include "engine/core/World.h"
#include "game/battle/match/MyGameManager.h"
#include "game/data/embedded/EmbeddedBackend.h"
#include "game/data/records/LevelListItemElement.h"
#include "sim/PlayTally.h"
#include "sim/ScreenFrameClock.h"
#include "sim/SimPlayer.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

class MatchSimulation {
public:
    // A match that has not ended after this many steps is counted as unfinished.
    static constexpr int MAX_STEPS_PER_MATCH = 200000;

    struct Settings {
        unsigned seed = 1;
        // The game's log and the embedded server's request log; otherwise only warnings.
        bool verbose = false;
        // The starting heroes' level for every match: 1 as a new player has them, higher to see
        // what the levels ask of a player who has levelled the team with earlier wins.
        int heroLevel = 1;
        // What a match lasts in real time is its game time at speed 1x plus the player's
        // thinking, assumed to take this long before each move.
        double thinkSeconds = 2.0;
        // Four catalog heroes for the slots in order, bought for the player first; empty: the
        // new player's team.
        std::vector<std::string> team;
        // Every frame of the clock stepped, as the window runs a match, instead of a step to each
        // wait: many times slower, and the same matches and figures.
        bool everyFrame = false;
    };

    // The step of Start that went wrong, and the backend's or the catalog's word on it.
    struct Failure {
        enum class Step { Folder, Content, Backend, LoadPlayer, Team };
        Step step = Step::Folder;
        std::string why;
    };

    // Seeds the random numbers, starts the backend, loads a guest and buys the team; null when a
    // step failed.
    static std::unique_ptr<MatchSimulation> Start(const Settings& settings, Failure& failure);
    ~MatchSimulation();
    MatchSimulation(const MatchSimulation&) = delete;
    MatchSimulation& operator=(const MatchSimulation&) = delete;

    // The story levels of a stage, 1 to 3; null for any other.
    const std::vector<LevelListItemElement>* StageLevels(int stage);

    PlayTally PlayStory(int stage, int level, int matches);
    PlayTally PlayEndless(int matches);

private:
    class BotHand;

    explicit MatchSimulation(const Settings& settings);
    float NextStepSeconds();
    void PlayMatch(PlayTally& tally);

    Settings settings;
    support::TempFolder folder;
    std::unique_ptr<EmbeddedBackend> backend;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<SimPlayer> player;
    ScreenFrameClock clock;
    GameManager::MyGameManager* match = nullptr;
    BotHand* hand = nullptr;
};

} // namespace sim
