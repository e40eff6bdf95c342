#pragma once
// Logins and sessions. Each login answers a fresh session token; only its SHA-256 is stored,
// with an expiry checked on every authenticated call. Answers are typed (Result); the HTTP edge
// turns an ApiError into a status. Nothing secret (password, token, hash) is ever logged.
//
//   Authenticator auth(store, options, appleVerifier /* or nullptr */);
//   auto login = auth.LoginWithDevice("device-id", "127.0.0.1");
//   auto player = auth.Authenticate(login.Value().sessionToken); // Account or ApiError

#include "server/auth/ApiError.h"
#include "server/auth/AppleTokenVerifier.h"
#include "server/auth/PasswordHasher.h"
#include "server/auth/RateLimiter.h"
#include "server/store/Store.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

struct AuthOptions {
    HashStrength hashStrength = HashStrength::Interactive;
    std::int64_t sessionLifetimeSeconds = 30 * 24 * 3600;
    // How long a checked session is trusted without asking the database again (a ban or an
    // expiry is still seen: the expiry is compared on every call, a ban after at most this).
    std::int64_t sessionCacheSeconds = 30;
    // Idempotent answers are kept this long for replays, then swept with the expired sessions.
    std::int64_t answerLifetimeSeconds = 7 * 24 * 3600;
    // Counted in the database: every server on it counts together.
    RateLimit loginsPerAddress{60, 60};    // every login attempt from one client address
    RateLimit failuresPerAccount{10, 900}; // wrong passwords for one e-mail address
    // Unix seconds now; a test may move time.
    std::function<std::int64_t()> clock;
};

struct LoginAnswer {
    std::string playerId;
    std::string sessionToken;
    bool newlyCreated = false;
};

class Authenticator {
public:
    Authenticator(Store& store, AuthOptions options, std::unique_ptr<AppleTokenVerifier> apple);

    Result<LoginAnswer> LoginWithDevice(const std::string& deviceId, const std::string& address);
    Result<LoginAnswer> LoginWithEmail(const std::string& email, const std::string& password,
                                       const std::string& address);
    Result<LoginAnswer> Register(const std::string& email, const std::string& password,
                                 const std::string& displayName, const std::string& address);
    Result<LoginAnswer> LoginWithApple(const std::string& identityToken, const std::string& address);

    // The account the bearer token belongs to: NotAuthenticated for a token never issued,
    // SessionExpired past its expiry, AccountBanned for a banned player.
    Result<Account> Authenticate(std::string_view token);

    std::int64_t Now() const { return options.clock(); }

private:
    std::optional<ApiError> CountAttempt(const std::string& address);
    Result<LoginAnswer> LoginOrCreate(LoginKind kind, const std::string& externalId,
                                      const std::string& displayName);
    Result<LoginAnswer> OpenSession(const Account& account, bool newlyCreated);
    // Expired sessions, old idempotent answers and old login counts.
    void Sweep(std::int64_t now);

    struct CachedSession {
        Account account;
        std::int64_t expiresAt = 0;
        std::int64_t checkedAt = 0;
    };

    Store& store;
    AuthOptions options;
    std::unique_ptr<AppleTokenVerifier> apple;
    PasswordHasher hasher;
    RateLimiter perAddress;
    RateLimiter perAccount;
    std::mutex cacheMutex;
    std::unordered_map<std::string, CachedSession> cache; // by token hash
    std::atomic<std::int64_t> lastSweep{0};
    std::string sweepHolder; // this server's name in the sweep's lease
};

} // namespace server
