#pragma once

#include "engine/core/World.h"
#include "game/data/backend/HttpBackendTransport.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/PlayerPrefsManager.h"
#include "game/data/session/SessionData.h"
#include "game/data/session/SessionDataManager.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sim {

// The player's side of a simulation: a guest account on a backend with the game's loading chain
// run, a team bought on demand, and its heroes put back as they started before every match.
//
//   SimPlayer player(world, folder.path / "player", backend->url());
//   if (!player.Load(why)) ...
class SimPlayer {
public:
    // How long the backend may take to answer one step before the simulation gives up.
    static constexpr double BACKEND_TIMEOUT_SECONDS = 20.0;

    SimPlayer(engine::World& world, const std::filesystem::path& folder, const std::string& url);

    // Runs frames until `done` holds; false on time-out.
    bool Pump(const std::function<bool()>& done);

    // Login and the loading chain of the game's start.
    bool Load(std::string& why);

    // Buys the catalog heroes the player lacks (the backend refuses what it cannot afford) and makes
    // them the team, slot by slot in the given order; their level-1 stats become the starting ones.
    bool UseTeam(const std::vector<std::string>& heroIds, std::string& why);

    // Every match is played with the heroes as they started, whatever the wins taught them,
    // levelled up to `heroLevel` as the backend's level-up would.
    void RestoreStartingHeroes(int heroLevel);

    engine::World& world;
    PlayerPrefsManager prefs;
    Halvane::HttpBackendTransport transport;
    Halvane::PlayFabManager playFab;
    SessionData data;
    Halvane::SessionDataManager session;

private:
    std::map<std::string, Stats> startingStats;
};

} // namespace sim
