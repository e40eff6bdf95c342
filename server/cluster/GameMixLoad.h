#pragma once
// The game's own call mix as a bounded load through a front address: each client is one guest
// player who logs in, loads (getGameSettings, getLevels, getShopCatalog, getHeroesCatalog),
// sends endless results and buys coin packs with an Idempotency-Key. A call that changes
// something is repeated with its key until it is answered (within the run's time), as the game
// does; every request is timed. For the fault tests and the cluster benchmark.

#include "server/store/Store.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace server {

struct MixPlayer {
    std::string playerId;
    std::string token;
    std::string deviceId;
    std::vector<std::string> boughtKeys; // purchases the server answered 200
};

struct MixOptions {
    int port = 0;
    std::chrono::milliseconds duration{2000};
    // A round is the loading calls, a purchase and a match result; a new login every this many
    // rounds (0: only the first).
    int reloginEvery = 0;
    // Every answer, from the client threads: status (0 = no answer) and the body's error code.
    std::function<void(int status, int code)> onAnswer;
};

struct MixFigures {
    std::uint64_t requests = 0; // answered 200
    std::uint64_t failures = 0; // not answered 200 (each attempt)
    double seconds = 0;
    double p50Ms = 0, p99Ms = 0;
    std::uint64_t purchases = 0;
    double PerSecond() const { return seconds > 0 ? static_cast<double>(requests) / seconds : 0; }
};

// Logs count guests in; players whose login failed are left out (the caller checks the size).
std::vector<MixPlayer> LoginMixPlayers(int port, int count, const std::string& prefix);

// Gives each player gems (state and a ledger row together), so purchases are not refused.
void GiveMixPlayersGems(Store& store, const std::vector<MixPlayer>& players, std::int64_t gems);

// One thread per player for options.duration, or until stop becomes true.
MixFigures RunGameMix(std::vector<MixPlayer>& players, const MixOptions& options,
                      const std::atomic<bool>* stop = nullptr);

} // namespace server
