#pragma once
// The whole backend in one object, for halvane-server and for the game, which embeds it
// in-process on a loopback port:
//
//   server::ServerOptions options;
//   options.databaseUrl = "sqlite:" + (dataDir / "halvane.db").string();
//   options.contentDir = contentDir / "server";     // content/server/*.json
//   server::Server backend(options);
//   backend.Start();                 // throws std::runtime_error (bad content, database, port)
//   std::string base = "http://127.0.0.1:" + std::to_string(backend.port());
//   ...
//   backend.Stop();                  // finishes the requests in flight; also done by ~Server
//
// Start opens the database (running its migrations), loads and checks the content, and serves
// the routes of the protocol (server/README.md) on its own threads.

#include "server/auth/Authenticator.h"
#include "server/functions/CloudFunction.h"
#include "server/http/HttpServer.h"
#include "server/store/Store.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace server {

struct ServerOptions {
    std::string databaseUrl = "sqlite:halvane.db"; // or postgresql://...
    std::filesystem::path contentDir = "content/server";
    std::filesystem::path appleKeysFile; // empty: Sign in with Apple answers AppleLoginUnavailable
    AppleTokenOptions apple;
    HttpOptions http; // host "127.0.0.1", port 0 = a free port chosen at Start
    AuthOptions auth;
    StoreOptions store;
    // A leaderboard period of this many seconds instead of the content's days (0: the content's),
    // so a test can see a period end and its prize become claimable.
    std::int64_t leaderboardPeriodSeconds = 0;
    // Functions found before the built-in ones; for tools and tests.
    std::map<std::string, CloudFunction, std::less<>> extraFunctions;
};

class Server {
public:
    explicit Server(ServerOptions options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void Start();
    // The port being served; valid after Start.
    int port() const;
    void Stop();
    bool Running() const { return running; }

    // The database, for operators' tools and tests.
    Store& store();
    // Seconds from the server's clock to the end of the current leaderboard period; valid after
    // Start. For a test that moves the clock on to the next period.
    std::int64_t SecondsToLeaderboardPeriodEnd() const;

private:
    struct Parts;
    ServerOptions options;
    std::unique_ptr<Parts> parts;
    bool running = false;
};

} // namespace server
