#include "server/app/Server.h"

#include "server/app/FunctionRunner.h"
#include "server/app/Routes.h"
#include "server/content/LoadContent.h"
#include "server/functions/Functions.h"
#include "server/store/DatabaseUrl.h"
#include "server/store/StoreError.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <stdexcept>

namespace server {

namespace {

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

struct Server::Parts {
    std::unique_ptr<Store> store;
    Content content;
    Metrics metrics;
    std::unique_ptr<Authenticator> auth;
    std::unique_ptr<FunctionRunner> functions;
    std::unique_ptr<HttpServer> http;
};

Server::Server(ServerOptions options) : options(std::move(options)) {
    if (!this->options.auth.clock)
        this->options.auth.clock = SystemNow;
}

Server::~Server() {
    Stop();
}

void Server::Start() {
    if (running)
        return;
    auto fresh = std::make_unique<Parts>();
    // Content first: a designer's mistake should stop the server before it touches the database.
    fresh->content = LoadContent(options.contentDir);
    if (options.leaderboardPeriodSeconds > 0) {
        fresh->content.leaderboard.periodSeconds = options.leaderboardPeriodSeconds;
        spdlog::warn("leaderboard periods of {} s instead of {} days", options.leaderboardPeriodSeconds,
                     fresh->content.leaderboard.periodDays);
    }
    try {
        fresh->store = OpenStore(options.databaseUrl, options.store);
    } catch (const StoreError& failure) {
        // The reasons SQLite gives ("unable to open database file") name no file; libpq's may
        // quote a token of the address it could not read, a password among them.
        throw StoreError("database " + RedactedDatabaseUrl(options.databaseUrl) + ": " +
                         WithoutDatabasePasswords(failure.what(), options.databaseUrl));
    }
    spdlog::info("database {} at schema version {}", RedactedDatabaseUrl(options.databaseUrl),
                 fresh->store->SchemaVersion());
    std::unique_ptr<AppleTokenVerifier> apple;
    if (!options.appleKeysFile.empty()) {
        apple = std::make_unique<AppleTokenVerifier>(options.appleKeysFile, options.apple);
        spdlog::info("Sign in with Apple: {} keys, audience {}", apple->KeyCount(), options.apple.audience);
    }
    fresh->auth = std::make_unique<Authenticator>(*fresh->store, options.auth, std::move(apple));
    fresh->functions = std::make_unique<FunctionRunner>(*fresh->store, fresh->content, fresh->metrics,
                                                        options.extraFunctions, options.auth.clock);
    fresh->http = std::make_unique<HttpServer>(options.http, fresh->metrics);
    RouteParts routes{*fresh->store, *fresh->auth, *fresh->functions, fresh->metrics};
    // The routes are tried in this order with a regular expression each: the function calls,
    // most of the traffic, go before the logins.
    AddPlayerRoutes(*fresh->http, routes);
    AddAuthRoutes(*fresh->http, routes);
    fresh->http->Start();
    parts = std::move(fresh);
    running = true;
}

int Server::port() const {
    return parts ? parts->http->Port() : 0;
}

void Server::Stop() {
    if (!running)
        return;
    parts->http->Stop();
    running = false;
}

Store& Server::store() {
    if (!parts)
        throw std::logic_error("the server has not been started");
    return *parts->store;
}

std::int64_t Server::SecondsToLeaderboardPeriodEnd() const {
    if (!parts)
        throw std::logic_error("the server has not been started");
    return LeaderboardSecondsToPeriodEnd(parts->content, options.auth.clock());
}

} // namespace server
