#pragma once
// The game's own backend, run inside the game process: server::Server on a loopback port with
// its SQLite database in the player's data folder and the content of content/server, so the game
// needs no other program. Stopped (requests in flight finished) when the object goes.
//
//   auto backend = EmbeddedBackend::Start(EmbeddedBackend::DefaultOptions());
//   if (backend) transport = std::make_unique<Halvane::HttpBackendTransport>(backend->url());

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace server {
class Server;
}

class EmbeddedBackend {
public:
    struct Options {
        // Holds the database file; made (readable by the user only) when missing.
        std::filesystem::path dataFolder;
        // The server content: heroes.json, levels.json, ...
        std::filesystem::path contentFolder;
        std::string databaseFileName = "backend.db";
        // Leaderboard periods of this many seconds instead of the content's days (0: the
        // content's); DefaultOptions reads HALVANE_LEADERBOARD_PERIOD_SECONDS, for tests that
        // need a period to end.
        std::int64_t leaderboardPeriodSeconds = 0;
    };

    // $XDG_DATA_HOME/halvane (else ~/.local/share/halvane) and <content root>/server.
    static Options DefaultOptions();

    // The running backend, or nullptr (with the reason logged) when it could not start: content
    // that does not load, a database that cannot be opened, no free port.
    static std::unique_ptr<EmbeddedBackend> Start(const Options& options);

    ~EmbeddedBackend();
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    // "http://127.0.0.1:<port>".
    std::string url() const;
    int port() const;
    bool running() const;
    // Finishes the requests in flight and closes the database; a second call does nothing.
    void Stop();
    // Serves again after Stop on the same port, with the same database and content, so clients
    // keep their address. Answers whether it runs; for tests that take the backend away.
    bool Restart();
    // Moves the backend's own clock (the machine's stays) to the first second of the next
    // leaderboard period, and keeps it running from there: a script sees a period end at the
    // moment it chooses instead of racing the wall clock. Answers whether the backend runs.
    bool SkipToNextLeaderboardPeriod();

private:
    explicit EmbeddedBackend(Options options);
    bool StartServer();

    Options options;
    std::unique_ptr<server::Server> server;
    // The port of the first start, kept for Restart.
    int servedPort = 0;
    // Added to the wall clock's seconds for the server; kept across Restart.
    std::atomic<std::int64_t> clockOffsetSeconds{0};
};
