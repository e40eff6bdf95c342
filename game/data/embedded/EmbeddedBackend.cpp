/*
 * Turns Options into a running server and owns that server until Stop or destruction. Start and
 * Restart both go through StartServer, which remembers the port it was given so that a later start
 * asks for the same one. The server reads its time through a callback into this object, which is
 * how SkipToNextLeaderboardPeriod can shift it while it runs.
 */
#include "game/data/embedded/EmbeddedBackend.h"

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "server/app/Server.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <utility>

EmbeddedBackend::Options EmbeddedBackend::DefaultOptions() {
    Options options;
    options.dataFolder = engine::DefaultDataFolder();
    options.contentFolder = engine::Resources::ContentRoot() / "server";
    if (const char* period = std::getenv("HALVANE_LEADERBOARD_PERIOD_SECONDS")) {
        char* end = nullptr;
        const long long seconds = std::strtoll(period, &end, 10);
        // The whole text must be a number: "3600" passes, "3600s" stops at the 's' and an empty
        // text consumes nothing, so both are refused. A number too large for long long comes back
        // as the largest one and fails the upper bound of 2,419,200. A refused value leaves the
        // period at 0.
        if (end != period && *end == '\0' && seconds > 0 && seconds <= 28LL * 86'400) {
            options.leaderboardPeriodSeconds = seconds;
        } else {
            engine::LogWarning(std::string("Embedded backend: HALVANE_LEADERBOARD_PERIOD_SECONDS is no number of "
                                           "seconds (1 to 28 days): ") + period);
        }
    }
    return options;
}

std::unique_ptr<EmbeddedBackend> EmbeddedBackend::Start(const Options& options) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<EmbeddedBackend> backend(new EmbeddedBackend(options));
    if (!backend->StartServer()) {
        return nullptr;
    }
    return backend;
}

EmbeddedBackend::EmbeddedBackend(Options options) : options(std::move(options)) {}

EmbeddedBackend::~EmbeddedBackend() {
    // Members go in reverse order of declaration, clockOffsetSeconds before server, so the server
    // has to end here while its clock can still read the offset.
    Stop();
}

bool EmbeddedBackend::StartServer() {
    // The database holds every player's account; nobody else on the machine may read it.
    if (!engine::EnsurePrivateFolder(options.dataFolder)) {
        engine::LogWarning("Embedded backend: cannot use the data folder " + options.dataFolder.string());
        return false;
    }
    server::ServerOptions serverOptions;
    serverOptions.databaseUrl = "sqlite:" + (options.dataFolder / options.databaseFileName).string();
    serverOptions.contentDir = options.contentFolder;
    serverOptions.leaderboardPeriodSeconds = options.leaderboardPeriodSeconds;
    // Reads the offset on each call, so a skip takes effect without a restart. Capturing this is
    // sound because the object cannot be copied and owns the server.
    serverOptions.auth.clock = [this] {
        const auto wall = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch());
        return wall.count() + clockOffsetSeconds.load();
    };
    serverOptions.http.host = "127.0.0.1";
    // 0 on the first start, which lets the system pick a free port; afterwards the port of the
    // earlier start.
    serverOptions.http.port = servedPort;
    // One player, a handful of connections at most.
    serverOptions.http.threads = 4;
    try {
        auto started = std::make_unique<server::Server>(std::move(serverOptions));
        started->Start();
        servedPort = started->port();
        // Handed over only once Start has returned, so a throw leaves server null and servedPort
        // as it was.
        server = std::move(started);
        return true;
    } catch (const std::exception& error) {
        engine::LogWarning(std::string("Embedded backend: could not start: ") + error.what());
        return false;
    }
}

std::string EmbeddedBackend::url() const {
    return "http://127.0.0.1:" + std::to_string(port());
}

int EmbeddedBackend::port() const {
    return running() ? server->port() : 0;
}

bool EmbeddedBackend::running() const {
    return server != nullptr && server->Running();
}

void EmbeddedBackend::Stop() {
    if (server) {
        server->Stop();
        server.reset();
    }
}

bool EmbeddedBackend::Restart() {
    Stop();
    return StartServer();
}

bool EmbeddedBackend::SkipToNextLeaderboardPeriod() {
    if (!running()) {
        return false;
    }
    // Adds to the offset, so skips build on each other: with 90 seconds left, the clock jumps 90
    // seconds on top of earlier skips.
    clockOffsetSeconds += server->SecondsToLeaderboardPeriodEnd();
    return true;
}
