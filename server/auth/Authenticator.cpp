/*
 * Turns device, e-mail and Apple credentials into sessions, and bearer tokens back into accounts.
 * The four public login calls first charge the client address through CountAttempt, then find or
 * create an account, and on success end in OpenSession, which stores the token's hash.
 * Authenticate goes the other way: it hashes the token, tries the in-memory cache and falls back
 * to the store. The cache is shared between threads and touched only under cacheMutex, which is
 * not held while the store is queried.
 */
#include "server/auth/Authenticator.h"

#include "server/auth/CredentialRules.h"
#include "server/auth/SessionTokens.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>

namespace server {

namespace {

// On reaching this bound Authenticate empties the whole map; the price is only fresh store
// lookups.
constexpr std::size_t MAX_CACHED_SESSIONS = 100000;
constexpr std::int64_t SWEEP_EVERY_SECONDS = 600;

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ApiError Error(ErrorCode code, std::string message) {
    return ApiError{code, std::move(message), {}, 0};
}

ApiError TooMany(int retryAfter) {
    ApiError error = Error(ErrorCode::TooManyRequests, "Too many login attempts; try again later");
    error.retryAfterSeconds = retryAfter;
    return error;
}

} // namespace

// Members are built in the order the class declares them, so options must stay declared before
// hasher and the limiters. They read this->options because the parameter has already been moved
// from. The random sweepHolder gives each server on the same store its own lease name.
Authenticator::Authenticator(Store& store, AuthOptions options, std::unique_ptr<AppleTokenVerifier> apple)
    : store(store), options(std::move(options)), apple(std::move(apple)), hasher(this->options.hashStrength),
      perAddress(store, "login-address", this->options.loginsPerAddress),
      perAccount(store, "email-failures", this->options.failuresPerAccount), sweepHolder(NewSessionToken()) {
    // Now() calls this function without a check, and an empty std::function throws when called.
    if (!this->options.clock)
        this->options.clock = SystemNow;
}

// Returns the refusal, or nullopt to go on. The attempt counts even when the login then succeeds.
std::optional<ApiError> Authenticator::CountAttempt(const std::string& address) {
    if (const int wait = perAddress.Hit(address, Now())) {
        spdlog::warn("login rate limit reached for a client address");
        return TooMany(wait);
    }
    return std::nullopt;
}

// The ban is checked before a token exists, so a banned player gets no session row.
Result<LoginAnswer> Authenticator::OpenSession(const Account& account, bool newlyCreated) {
    if (account.banned)
        return Error(ErrorCode::AccountBanned, "The account is banned");
    const auto now = Now();
    // lastSweep starts at 0, so the first session opened after a start tries a sweep and later
    // ones wait 600 seconds. It is set before Sweep runs, so logins arriving meanwhile do not
    // queue up behind the same work, and it stays set when another server holds the lease.
    if (now - lastSweep.load() >= SWEEP_EVERY_SECONDS) {
        lastSweep = now;
        Sweep(now);
    }
    auto token = NewSessionToken();
    // The expiry is fixed here and Authenticate does not extend it: with the default lifetime it
    // is now + 2,592,000 seconds.
    store.InsertSession(TokenHash(token), account.playerId, now, now + options.sessionLifetimeSeconds);
    spdlog::info("player {} logged in{}", account.playerId, newlyCreated ? " (new account)" : "");
    return LoginAnswer{account.playerId, std::move(token), newlyCreated};
}

void Authenticator::Sweep(std::int64_t now) {
    // Every server looks now and then; the lease lets one of them do it per period.
    if (!store.TakeLease("sweep", sweepHolder, now, SWEEP_EVERY_SECONDS))
        return;
    const auto removed = store.DeleteExpiredSessions(now);
    const auto answers = store.DeleteAnswersBefore(now - options.answerLifetimeSeconds);
    // Both limiters' counts are deleted with one cut-off, so it must respect the longer window.
    // With the defaults of 60 and 900 seconds, rows older than 900 go; cutting at 60 would wipe
    // wrong-password counts still in force.
    const auto longest = std::max(perAddress.WindowSeconds(), perAccount.WindowSeconds());
    const auto attempts = store.DeleteAttemptsBefore(now - longest);
    if (removed > 0 || answers > 0 || attempts > 0) {
        spdlog::info("removed {} expired sessions, {} old idempotent answers and {} old login counts", removed,
                     answers, attempts);
    }
}

Result<LoginAnswer> Authenticator::LoginOrCreate(LoginKind kind, const std::string& externalId,
                                                 const std::string& displayName) {
    // Two first logins of one device may race: the loser of the insert finds the winner's account.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (auto found = store.FindLogin(kind, externalId))
            return OpenSession(found->account, false);
        // The empty third field is the password hash, which device and Apple logins do not have.
        // An empty result sends the loop round to look again; the error below needs two rounds
        // that neither found nor created an account.
        if (auto created = store.CreateAccount({kind, externalId, "", displayName}, Now())) {
            return OpenSession(*created, true);
        }
    }
    return Error(ErrorCode::InternalError, "The account could not be created");
}

Result<LoginAnswer> Authenticator::LoginWithDevice(const std::string& deviceId, const std::string& address) {
    if (auto limited = CountAttempt(address))
        return *limited;
    return LoginOrCreate(LoginKind::Device, deviceId, "");
}

Result<LoginAnswer> Authenticator::LoginWithEmail(const std::string& email, const std::string& password,
                                                  const std::string& address) {
    if (auto limited = CountAttempt(address))
        return *limited;
    // Both fields are checked before answering, so the client learns of both mistakes at once.
    // Input refused here is not counted against the e-mail account.
    ApiError invalid = Error(ErrorCode::InvalidParams, "Invalid input parameters");
    if (!IsValidEmailAddress(email))
        invalid.details["Email"].push_back("Email address is not valid.");
    if (!IsValidPassword(password))
        invalid.details["Password"].push_back("Password must be 6 to 100 characters.");
    if (!invalid.details.empty())
        return invalid;

    // The limiter and the store share this key, so changing capitals does not start a fresh count.
    const auto account = NormalizedEmail(email);
    // Only reads the count. It comes before the hash check, so a blocked account costs no hashing,
    // and even the right password is refused until the window ends.
    if (const int wait = perAccount.Blocked(account, Now())) {
        spdlog::warn("too many wrong passwords for one e-mail account");
        return TooMany(wait);
    }
    const auto login = store.FindLogin(LoginKind::Email, account);
    // An unknown address costs one hash check like a wrong password, and answers the same.
    const bool matches = hasher.Verify(login ? login->secretHash : hasher.DecoyHash(), password);
    if (!login || !matches) {
        // Unknown addresses are counted too, so being blocked does not reveal whether an account
        // exists.
        perAccount.Hit(account, Now());
        return Error(ErrorCode::InvalidEmailOrPassword, "Invalid email address or password");
    }
    // Nine wrong passwords followed by the right one leave a clean count, not one failure short of
    // the block.
    perAccount.Forget(account);
    return OpenSession(login->account, false);
}

Result<LoginAnswer> Authenticator::Register(const std::string& email, const std::string& password,
                                            const std::string& displayName, const std::string& address) {
    if (auto limited = CountAttempt(address))
        return *limited;
    // Both results are kept because the answer depends on the pair: two bad fields give one error
    // with details for each, a single bad one gives its own error code. A bad display name is
    // reported first and alone.
    const bool emailOk = IsValidEmailAddress(email);
    const bool passwordOk = IsValidPassword(password);
    if (!IsValidDisplayName(displayName)) {
        return InvalidField("DisplayName", "Display name must be 1 to 25 visible characters.");
    }
    if (!emailOk && !passwordOk) {
        ApiError invalid = InvalidField("Email", "Email address is not valid.");
        invalid.details["Password"].push_back("Password must be 6 to 100 characters.");
        return invalid;
    }
    if (!emailOk)
        return Error(ErrorCode::InvalidEmailAddress, "Email address is not valid");
    if (!passwordOk)
        return Error(ErrorCode::InvalidPassword, "Password must be 6 to 100 characters");

    // The insert itself decides whether the address is taken; a lookup beforehand could be
    // overtaken by another registration.
    const auto created = store.CreateAccount(
        {LoginKind::Email, NormalizedEmail(email), hasher.Hash(password), displayName}, Now());
    if (!created)
        return Error(ErrorCode::DuplicateEmail, "Email address already in use");
    return OpenSession(*created, true);
}

Result<LoginAnswer> Authenticator::LoginWithApple(const std::string& identityToken,
                                                  const std::string& address) {
    if (auto limited = CountAttempt(address))
        return *limited;
    if (!apple) {
        return Error(ErrorCode::AppleLoginUnavailable, "Sign in with Apple is not configured on this server");
    }
    // The reason goes to the log only; the client gets one general message.
    std::string whyNot;
    auto identity = apple->Verify(identityToken, Now(), whyNot);
    if (!identity) {
        spdlog::info("refused an Apple identity token: {}", whyNot);
        return Error(ErrorCode::InvalidAppleToken, "The Apple identity token is not valid");
    }
    return LoginOrCreate(LoginKind::Apple, identity->subject, "");
}

Result<Account> Authenticator::Authenticate(std::string_view token) {
    if (token.empty())
        return Error(ErrorCode::NotAuthenticated, "This call needs a session");
    const auto hash = TokenHash(token);
    const auto now = Now();
    {
        std::lock_guard lock(cacheMutex);
        if (auto found = cache.find(hash); found != cache.end()) {
            // The expiry second itself is already too late: a session with expiresAt 1000 is
            // refused at 1000.
            if (found->second.expiresAt <= now) {
                cache.erase(found);
                return Error(ErrorCode::SessionExpired, "The session has expired; log in again");
            }
            // With the default of 30, an entry checked at 100 is served through 129 and read from
            // the store again at 130.
            if (now - found->second.checkedAt < options.sessionCacheSeconds) {
                if (found->second.account.banned)
                    return Error(ErrorCode::AccountBanned, "The account is banned");
                return found->second.account;
            }
            cache.erase(found);
        }
    }
    const auto session = store.FindSession(hash);
    if (!session)
        return Error(ErrorCode::NotAuthenticated, "The session is not known; log in again");
    if (session->expiresAt <= now)
        return Error(ErrorCode::SessionExpired, "The session has expired; log in again");
    auto account = store.FindAccount(session->playerId);
    if (!account)
        return Error(ErrorCode::AccountNotFound, "The account no longer exists");
    {
        std::lock_guard lock(cacheMutex);
        if (cache.size() >= MAX_CACHED_SESSIONS)
            cache.clear();
        // Banned accounts are cached as well, which is why the ban check follows: repeated calls
        // are then refused without a store lookup.
        cache[hash] = {*account, session->expiresAt, now};
    }
    if (account->banned)
        return Error(ErrorCode::AccountBanned, "The account is banned");
    return *account;
}

} // namespace server
