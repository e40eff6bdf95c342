#pragma once
// The seam between the start-up and the game's services (backend client, session data,
// preferences, ads, audio). The command line's choices land in GameLaunchOptions; when the game
// scene is built, ConfigureGameServices creates the services and sets the hub's fields from them,
// before the hub copies those to its statics. Its definition (GameServices.cpp) is where the
// backend setup plugs in: the embedded server by default, or the remote one at serverUrl.

#include <cstdint>
#include <optional>
#include <string>

class GameManager;

struct GameLaunchOptions {
    // Empty: the embedded backend, started in-process on a loopback port.
    std::string serverUrl;
    // The embedded backend's content folder; empty: the game's own (content/server).
    std::string serverContent;
    // The engine's random seed, when one was given (replays, tests).
    std::optional<std::uint32_t> seed;

    static GameLaunchOptions& Current() {
        static GameLaunchOptions options;
        return options;
    }
};

void ConfigureGameServices(GameManager& hub, const GameLaunchOptions& options);
