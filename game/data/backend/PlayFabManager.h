#pragma once
// The one component that talks to the game backend: the four logins and the cloud functions.
// Every asynchronous operation returns at once; exactly one of its callbacks runs later on the
// main thread. An absent callback is simply not called.

#include "game/data/backend/BackendTransport.h"
#include "game/data/backend/ChangingFunctions.h"
#include "game/data/backend/CredentialsStore.h"
#include "game/data/backend/DeviceInfo.h"
#include "game/data/backend/ExecuteCloudScriptResult.h"
#include "game/data/backend/IdempotencyKey.h"
#include "game/data/backend/PlayFabError.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane {

class PlayFabManager {
public:
    using SuccessCallback = std::function<void()>;
    using FailCallback = std::function<void(const PlayFabError&)>;
    using CloudScriptCallback = std::function<void(const ExecuteCloudScriptResult&)>;

    // Both must outlive the manager. `credentials` receives "Email", "Password" and "AppleTokenId"
    // after a successful login; null remembers nothing.
    PlayFabManager(BackendTransport& transport, CredentialsStore* credentials, DeviceInfo device);
    ~PlayFabManager();
    PlayFabManager(const PlayFabManager&) = delete;
    PlayFabManager& operator=(const PlayFabManager&) = delete;

    // Device login (creating the account), then the display name is ensured. Stores nothing.
    void LoginAsGuest(SuccessCallback onLoginSuccess, FailCallback onLoginFail);
    // On success remembers "Email" and "Password" (the password in the protected store).
    void LoginWithEmail(const std::string& email, const std::string& password, SuccessCallback onLoginSuccess,
                        FailCallback onLoginFail);
    void RegisterUserWithEmailAddress(const std::string& email, const std::string& password,
                                      SuccessCallback onRegisterSuccess, FailCallback onRegisterFail);
    // This platform has no Sign in with Apple: nothing is sent, and `onLoginFail` runs later with
    // APPLE_LOGIN_UNAVAILABLE and a message saying so, so a screen waiting for the answer is not
    // left waiting. The argument (the token remembered earlier) is never used, as on every platform.
    void LoginWithApple(const std::string& appleTokenId, SuccessCallback onLoginSuccess,
                        FailCallback onLoginFail);
    // The step that follows a completed Sign in with Apple, for a platform that has one: exchanges
    // the identity token for a session and remembers it as "AppleTokenId".
    void LoginWithAppleIdentityToken(const std::string& identityToken, SuccessCallback onLoginSuccess,
                                     FailCallback onLoginFail);

    // Runs a cloud function under a new idempotency key. An exception thrown by `onSuccess`
    // becomes a call of `onFail` whose message is the exception's; whatever `onSuccess` changed
    // before it threw stays changed.
    void ExecuteCloudScript(const std::string& functionName,
                            const std::optional<nlohmann::json>& functionParameter,
                            CloudScriptCallback onSuccess, FailCallback onFail);
    // The same under the caller's key. The backend applies a key once and answers every repeat
    // with the first answer, so a call that changes something (IsChangingFunction) is never
    // applied twice however often it is sent. When its answer is lost (no connection, a timeout,
    // a gateway's 502, 503 or 504) it is sent again with the same key after each pause of the
    // retry schedule; only after the last does `onFail` run, with the last error. Reads fail at
    // once and may be repeated under any key.
    //
    // The backend may have applied a call whose `onFail` reports a lost answer, so a screen that
    // offers the player a retry keeps the key and sends it again, never a new one, until the call
    // succeeds or the player leaves the screen:
    //
    //   const std::string key = Halvane::NewIdempotencyKey();      // one per purchase
    //   auto buy = [=] { playFab.ExecuteCloudScript("buyProductWithCurrency", args, onBought,
    //                                               onFailed /* shows retry: buy() */, key); };
    //
    // A refusal is not kept under its key, so the same key sent again is judged again.
    void ExecuteCloudScript(const std::string& functionName,
                            const std::optional<nlohmann::json>& functionParameter,
                            CloudScriptCallback onSuccess, FailCallback onFail, std::string idempotencyKey);

    // The pauses before the retries of a call whose answer was lost, one per retry: 0.5 s, 1 s
    // and 2 s, so a call fails about 3.5 s after its first failure when the backend cannot be
    // reached, and after four timeouts and those pauses when it never answers. A call keeps the
    // schedule it started with.
    static std::vector<std::chrono::milliseconds> DefaultRetryPauses();
    void SetRetryPauses(std::vector<std::chrono::milliseconds> pauses);

    // The value under `field`, or nullptr when the result is absent or lacks the key.
    static const nlohmann::json* GetJsonCloudScriptResult(const std::optional<nlohmann::json>& functionResult,
                                                          std::string_view field);
    static const nlohmann::json* GetJsonCloudScriptResult(const nlohmann::json* functionResult,
                                                          std::string_view field);
    // The answer points into the result, so a temporary result would leave it dangling.
    static const nlohmann::json* GetJsonCloudScriptResult(std::optional<nlohmann::json>&& functionResult,
                                                          std::string_view field) = delete;

    static std::string GenerateCustomDisplayName();
    // "player-" and the UTC year, month, day, hour, minute, second and millisecond, each without
    // leading zeros or separators.
    static std::string GenerateCustomDisplayName(std::chrono::system_clock::time_point now);

    // Whether a login has succeeded in this run.
    bool HasSession() const;
    // Told the session of every successful login, before its success callback runs: how the usage
    // events reach the backend in the player's session. The token is never logged or stored.
    void SetSessionListener(std::function<void(const std::string& sessionToken)> listener);

private:
    struct Session;
    struct CloudCall;

    void Send(BackendRequest request, std::function<void(const nlohmann::json&)> onAnswer,
              FailCallback onFail);
    void SendCloudCall(std::shared_ptr<CloudCall> call);
    void Authorize(BackendRequest& request) const;
    void LoginWith(std::string path, nlohmann::json body, std::function<void()> onLoggedIn,
                   FailCallback onFail);
    void EnsureDisplayName(SuccessCallback onLoginSuccess, FailCallback onLoginFail);
    void RememberCredentials(const std::string& email, const std::string& password);

    BackendTransport& m_Transport;
    CredentialsStore* m_Credentials;
    DeviceInfo m_Device;
    std::vector<std::chrono::milliseconds> m_RetryPauses;
    // Shared with the requests in flight, so an answer arriving after the manager is gone is dropped.
    std::shared_ptr<Session> m_Session;
};

} // namespace Halvane
