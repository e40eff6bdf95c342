// Sections:
//   - session and cloud call records, request and error helpers
//   - construction, retry pauses, the session
//   - sending: Authorize, Send
//   - logins: guest, display name, e-mail credentials, Apple
//   - cloud functions: ExecuteCloudScript, SendCloudCall
//   - display names

#include "game/data/backend/PlayFabManager.h"

#include "game/data/backend/BackendAnswer.h"
#include "game/data/backend/BlankText.h"
#include "game/data/records/BaseEnums.h"

#include <cctype>
#include <exception>
#include <utility>

namespace Halvane {

// The manager holds the lasting strong reference, and pending callbacks hold weak ones. An expired
// weak reference therefore also tells a callback that its captured `this` must not be touched.
struct PlayFabManager::Session {
    // Kept in memory only and never written to a log: whoever holds it plays as this player.
    std::string sessionToken;
    // May be empty. It stays set across logins, and LoginWith calls it with each new token.
    std::function<void(const std::string&)> listener;
};

// One cloud function call across its tries: the request (with its key) is sent as it is each time.
struct PlayFabManager::CloudCall {
    std::string functionName;
    // Holds no Authorization header; SendCloudCall adds that to a copy for each try.
    BackendRequest request;
    CloudScriptCallback onSuccess;
    FailCallback onFail;
    // Empty for a read: it fails at once.
    std::vector<std::chrono::milliseconds> pauses;
    // Retries made so far, and so also the index of the next pause. It never passes pauses.size().
    std::size_t retries = 0;
};

namespace {

// Percent-encodes whatever is not alphanumeric, '_' or '-', so a name stays one path segment: "a/b
// c" gives "/v1/functions/a%2Fb%20c". The loop variable is unsigned because std::isalnum is
// undefined for negative values and because c >> 4 must stay within 0 to 15 to index HEX.
std::string FunctionPath(const std::string& functionName) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string path = "/v1/functions/";
    for (unsigned char c : functionName) {
        if (std::isalnum(c) || c == '_' || c == '-') {
            path += static_cast<char>(c);
        } else {
            path += '%';
            path += HEX[c >> 4];
            path += HEX[c & 15];
        }
    }
    return path;
}

BackendRequest JsonRequest(std::string method, std::string path, const nlohmann::json& body) {
    BackendRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = body.dump();
    request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

// Calling an empty std::function throws std::bad_function_call, so failures are reported through
// this check.
void Call(const PlayFabManager::FailCallback& onFail, const PlayFabError& error) {
    if (onFail) {
        onFail(error);
    }
}

PlayFabError CallbackFailed(std::string message) {
    PlayFabError error;
    error.Error = PlayFabErrorCode::CALLBACK_FAILED;
    error.ErrorName = "CallbackFailed";
    error.ErrorMessage = std::move(message);
    return error;
}

PlayFabError FunctionFailed(const CloudScriptError& refused) {
    PlayFabError error;
    error.Error = PlayFabErrorCode::FUNCTION_FAILED;
    error.ErrorName = refused.Name;
    error.ErrorMessage = refused.Message;
    return error;
}

// No answer, or a gateway's word that the backend's answer did not come through or that it could
// not take the call now: the call may or may not have been applied.
bool AnswerWasLost(const BackendResponse& response) {
    // Other statuses, 500 among them, count as the backend's own answer and are not tried again.
    return response.transportFailed || response.status == 502 || response.status == 503 ||
           response.status == 504;
}

// Ends a cloud call by running at most one outcome first: an unreadable or error answer goes to
// onFail, then a refusal by the function, and only what is left reaches onSuccess. SendCloudCall
// comes here once no retry is due.
void DeliverCloudAnswer(const std::string& functionName, const BackendResponse& response,
                        const PlayFabManager::CloudScriptCallback& onSuccess,
                        const PlayFabManager::FailCallback& onFail) {
    auto read = ReadBackendAnswer(response);
    if (auto* error = std::get_if<PlayFabError>(&read)) {
        Call(onFail, *error);
        return;
    }
    const auto& answer = std::get<nlohmann::json>(read);
    ExecuteCloudScriptResult result;
    result.FunctionName = functionName;
    if (answer.is_object()) {
        auto value = answer.find("result");
        // A missing "result" and a JSON null are treated alike: FunctionResult stays empty and the
        // call can still succeed.
        if (value != answer.end() && !value->is_null()) {
            result.FunctionResult = *value;
        }
        auto error = answer.find("error");
        // Only an object counts as a refusal, so "error": null lets the call succeed. A name or
        // message missing from the object becomes empty text.
        if (error != answer.end() && error->is_object()) {
            result.Error = CloudScriptError{error->value("name", ""), error->value("message", "")};
        }
    }
    // A function that refused changed nothing on the server, so nothing may change here either:
    // callers whose result is not read (a hero purchase) would otherwise apply a purchase the
    // server never made.
    if (result.Error) {
        Call(onFail, FunctionFailed(*result.Error));
        return;
    }
    if (!onSuccess) {
        return;
    }
    // Only onSuccess is guarded. If it throws, onFail runs as well, after whatever onSuccess had
    // already done; an exception from onFail itself is not caught here.
    try {
        onSuccess(result);
    } catch (const std::exception& raised) {
        Call(onFail, CallbackFailed(raised.what()));
    } catch (...) {
        Call(onFail, CallbackFailed("unknown error while applying the result of " + functionName));
    }
}

} // namespace

// The session starts with an empty token, so requests go out without authorization until a login
// succeeds.
PlayFabManager::PlayFabManager(BackendTransport& transport, CredentialsStore* credentials, DeviceInfo device)
    : m_Transport(transport), m_Credentials(credentials), m_Device(std::move(device)),
      m_RetryPauses(DefaultRetryPauses()), m_Session(std::make_shared<Session>()) {}

std::vector<std::chrono::milliseconds> PlayFabManager::DefaultRetryPauses() {
    using std::chrono::milliseconds;
    return {milliseconds(500), milliseconds(1000), milliseconds(2000)};
}

void PlayFabManager::SetRetryPauses(std::vector<std::chrono::milliseconds> pauses) {
    // An empty schedule turns retries off: changing calls then fail at their first lost answer, as
    // reads do.
    m_RetryPauses = std::move(pauses);
}

// Releasing m_Session is what expires the weak references in pending callbacks. Those then return
// early, and neither the success nor the failure callback of their operation runs.
PlayFabManager::~PlayFabManager() = default;

bool PlayFabManager::HasSession() const {
    // The token is replaced only by a later successful login and is not cleared by a failed one,
    // so this stays true once it has become true.
    return !m_Session->sessionToken.empty();
}

void PlayFabManager::SetSessionListener(std::function<void(const std::string& sessionToken)> listener) {
    m_Session->listener = std::move(listener);
}

// Without a session the request is left as it is and still sent; accepting or refusing it is up to
// the backend.
void PlayFabManager::Authorize(BackendRequest& request) const {
    if (!m_Session->sessionToken.empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + m_Session->sessionToken);
    }
}

// The path for plain authorized requests: one try, with no retry on a lost answer. `onAnswer` is
// called without a check, so callers must pass a real function; `onFail` may be empty.
void PlayFabManager::Send(BackendRequest request, std::function<void(const nlohmann::json&)> onAnswer,
                          FailCallback onFail) {
    Authorize(request);
    // Weak on purpose: a strong capture would keep the session alive, and the check in the
    // callback could never see that the manager is gone.
    std::weak_ptr<Session> alive = m_Session;
    m_Transport.Send(std::move(request), [alive, onAnswer = std::move(onAnswer),
                                          onFail = std::move(onFail)](BackendResponse response) {
        // The manager lives as long as the game scene; an answer that outlives it has no one to tell.
        if (alive.expired()) {
            return;
        }
        auto answer = ReadBackendAnswer(response);
        if (auto* error = std::get_if<PlayFabError>(&answer)) {
            Call(onFail, *error);
            return;
        }
        onAnswer(std::get<nlohmann::json>(answer));
    });
}

// The shared path of the logins. It sends the request, checks the answer for a token, stores the
// token, tells the listener and then runs `onLoggedIn`, which must not be empty. A failure before
// the token is stored leaves an earlier session in place.
void PlayFabManager::LoginWith(std::string path, nlohmann::json body, std::function<void()> onLoggedIn,
                               FailCallback onFail) {
    // A login starts a new session: the old token must not ride along on the login request.
    auto request = JsonRequest("POST", std::move(path), body);
    std::weak_ptr<Session> alive = m_Session;
    m_Transport.Send(std::move(request), [alive, onLoggedIn = std::move(onLoggedIn),
                                          onFail = std::move(onFail)](BackendResponse response) {
        // Locked rather than only tested, because the token is written through this pointer.
        auto session = alive.lock();
        if (!session) {
            return;
        }
        auto answer = ReadBackendAnswer(response);
        if (auto* error = std::get_if<PlayFabError>(&answer)) {
            Call(onFail, *error);
            return;
        }
        const auto& json = std::get<nlohmann::json>(answer);
        // For an answer that is not an object, end() stands for the missing key, so the one test
        // below turns away both cases, along with a token that is not text or is empty.
        auto token = json.is_object() ? json.find("session_token") : json.end();
        if (token == json.end() || !token->is_string() || token->get<std::string>().empty()) {
            Call(onFail, PlayFabError{PlayFabErrorCode::UNKNOWN_ERROR,
                                      "UnknownError",
                                      "The login answer carries no session.",
                                      {}});
            return;
        }
        // Stored before anything else runs, because `onLoggedIn` may send at once: the guest
        // login's profile request takes its Authorization header from here.
        session->sessionToken = token->get<std::string>();
        if (session->listener) {
            session->listener(session->sessionToken);
        }
        onLoggedIn();
    });
}

// A chain of two or three requests: the device login, the profile read and, for a nameless player,
// the name update. The session is already stored when the later steps run, so onLoginFail can be
// called while HasSession() is true.
void PlayFabManager::LoginAsGuest(SuccessCallback onLoginSuccess, FailCallback onLoginFail) {
    nlohmann::json body = {{"device_id", m_Device.DeviceId},
                           {"device_model", m_Device.DeviceModel},
                           {"os", m_Device.OperatingSystem}};
    LoginWith(
        "/v1/auth/device", std::move(body),
        [this, onLoginSuccess, onLoginFail] { EnsureDisplayName(onLoginSuccess, onLoginFail); }, onLoginFail);
}

// Needs the session that LoginWith has just stored. The login's success callback runs only when a
// name was found or the new one was accepted; a failure of either request goes to onLoginFail.
void PlayFabManager::EnsureDisplayName(SuccessCallback onLoginSuccess, FailCallback onLoginFail) {
    BackendRequest profile;
    profile.method = "GET";
    profile.path = "/v1/profile";
    Send(
        std::move(profile),
        [this, onLoginSuccess, onLoginFail](const nlohmann::json& answer) {
            auto name = answer.is_object() ? answer.find("display_name") : answer.end();
            // A missing name, one that is not text and one of white space only all lead to a
            // generated name.
            if (name != answer.end() && name->is_string() && !IsBlank(name->get<std::string>())) {
                if (onLoginSuccess) {
                    onLoginSuccess();
                }
                return;
            }
            // Named before the success callback runs, so no screen ever shows a nameless player.
            nlohmann::json body = {{"display_name", GenerateCustomDisplayName()}};
            // The content of this answer is not read; arriving without an error is enough.
            Send(
                JsonRequest("PUT", "/v1/profile/display-name", body),
                [onLoginSuccess](const nlohmann::json&) {
                    if (onLoginSuccess) {
                        onLoginSuccess();
                    }
                },
                onLoginFail);
        },
        onLoginFail);
}

// Called only from the callbacks of a successful login or registration, so a refused attempt
// leaves the stored credentials untouched.
void PlayFabManager::RememberCredentials(const std::string& email, const std::string& password) {
    if (m_Credentials == nullptr) {
        return;
    }
    m_Credentials->SetString(std::string(BaseEnums::User::Email), email);
    m_Credentials->SetString(std::string(BaseEnums::User::Password), password);
}

void PlayFabManager::LoginWithEmail(const std::string& email, const std::string& password,
                                    SuccessCallback onLoginSuccess, FailCallback onLoginFail) {
    nlohmann::json body = {{"email", email}, {"password", password}};
    // The callback captures its own copies of the e-mail and password, since the reference
    // parameters may be gone when the answer arrives. Credentials are stored before the success
    // callback, which can therefore rely on them.
    LoginWith(
        "/v1/auth/email", std::move(body),
        [this, email, password, onLoginSuccess] {
            RememberCredentials(email, password);
            if (onLoginSuccess) {
                onLoginSuccess();
            }
        },
        onLoginFail);
}

void PlayFabManager::RegisterUserWithEmailAddress(const std::string& email, const std::string& password,
                                                  SuccessCallback onRegisterSuccess,
                                                  FailCallback onRegisterFail) {
    // The name travels with the registration, so no separate display name step follows as it does
    // for guests.
    nlohmann::json body = {
        {"email", email}, {"password", password}, {"display_name", GenerateCustomDisplayName()}};
    LoginWith(
        "/v1/auth/register", std::move(body),
        [this, email, password, onRegisterSuccess] {
            RememberCredentials(email, password);
            if (onRegisterSuccess) {
                onRegisterSuccess();
            }
        },
        onRegisterFail);
}

void PlayFabManager::LoginWithApple(const std::string&, SuccessCallback, FailCallback onLoginFail) {
    std::weak_ptr<Session> alive = m_Session;
    // A zero pause still goes through the transport, which decides when the job runs:
    // HttpBackendTransport hands it to its timer, while the default After runs it before this
    // method returns.
    m_Transport.After(std::chrono::milliseconds(0), [alive, onLoginFail = std::move(onLoginFail)] {
        if (alive.expired()) {
            return;
        }
        Call(onLoginFail, PlayFabError{PlayFabErrorCode::APPLE_LOGIN_UNAVAILABLE,
                                       "AppleLoginUnavailable",
                                       "Sign in with Apple is not available on this platform.",
                                       {}});
    });
}

// Follows the same path as the e-mail login but stores only the token, and only once the backend
// has answered with a session. Neither sends nor ensures a display name.
void PlayFabManager::LoginWithAppleIdentityToken(const std::string& identityToken,
                                                 SuccessCallback onLoginSuccess, FailCallback onLoginFail) {
    LoginWith(
        "/v1/auth/apple", nlohmann::json{{"identity_token", identityToken}},
        [this, identityToken, onLoginSuccess] {
            if (m_Credentials != nullptr) {
                m_Credentials->SetString(std::string(BaseEnums::User::AppleTokenId), identityToken);
            }
            if (onLoginSuccess) {
                onLoginSuccess();
            }
        },
        onLoginFail);
}

// Two calls of this overload are two separate operations for the backend, even with equal
// arguments. The retries within one call share the key drawn here.
void PlayFabManager::ExecuteCloudScript(const std::string& functionName,
                                        const std::optional<nlohmann::json>& functionParameter,
                                        CloudScriptCallback onSuccess, FailCallback onFail) {
    ExecuteCloudScript(functionName, functionParameter, std::move(onSuccess), std::move(onFail),
                       NewIdempotencyKey());
}

void PlayFabManager::ExecuteCloudScript(const std::string& functionName,
                                        const std::optional<nlohmann::json>& functionParameter,
                                        CloudScriptCallback onSuccess, FailCallback onFail,
                                        std::string idempotencyKey) {
    // "args" is always present: a call without a parameter sends {"args":null}.
    nlohmann::json body = {{"args", functionParameter ? *functionParameter : nlohmann::json(nullptr)}};
    auto call = std::make_shared<CloudCall>();
    call->functionName = functionName;
    call->request = JsonRequest("POST", FunctionPath(functionName), body);
    // Put into the stored request, so each retry repeats the same key without further care.
    call->request.headers.emplace_back("Idempotency-Key", std::move(idempotencyKey));
    call->onSuccess = std::move(onSuccess);
    call->onFail = std::move(onFail);
    // The schedule is copied into the call, which is why a later SetRetryPauses does not affect
    // it.
    if (IsChangingFunction(functionName)) {
        call->pauses = m_RetryPauses;
    }
    SendCloudCall(std::move(call));
}

// Makes one try and, after a lost answer, schedules itself for the next. The lambdas share
// ownership of `call`, which keeps the request, callbacks and retry count alive between tries.
// Working on a copy of the request keeps Authorization headers from piling up in the stored one.
void PlayFabManager::SendCloudCall(std::shared_ptr<CloudCall> call) {
    // The session of each try: a login in between (the same player) carries the call on.
    BackendRequest request = call->request;
    Authorize(request);
    std::weak_ptr<Session> alive = m_Session;
    m_Transport.Send(std::move(request), [this, alive, call](BackendResponse response) {
        if (alive.expired()) {
            return;
        }
        // With the three default pauses, the first three lost answers each start a retry. The
        // fourth finds retries at 3 and is delivered as the final failure.
        if (AnswerWasLost(response) && call->retries < call->pauses.size()) {
            // Reads the pause and then counts the retry: the first time it takes pauses[0], 500 ms
            // by default, and leaves retries at 1.
            const auto pause = call->pauses[call->retries++];
            m_Transport.After(pause, [this, alive, call] {
                // Tested again because the manager may have been destroyed during the pause.
                if (!alive.expired()) {
                    SendCloudCall(call);
                }
            });
            return;
        }
        DeliverCloudAnswer(call->functionName, response, call->onSuccess, call->onFail);
    });
}

const nlohmann::json*
PlayFabManager::GetJsonCloudScriptResult(const std::optional<nlohmann::json>& functionResult,
                                         std::string_view field) {
    // Hands on a pointer into the caller's optional, so the answer is valid only while that result
    // lives unchanged.
    return GetJsonCloudScriptResult(functionResult ? &*functionResult : nullptr, field);
}

const nlohmann::json* PlayFabManager::GetJsonCloudScriptResult(const nlohmann::json* functionResult,
                                                               std::string_view field) {
    if (functionResult == nullptr || !functionResult->is_object()) {
        return nullptr;
    }
    // A key that is present with a JSON null gives a pointer to that null, not nullptr; callers
    // that need a value must check its type as well.
    auto value = functionResult->find(field);
    return value == functionResult->end() ? nullptr : &*value;
}

std::string PlayFabManager::GenerateCustomDisplayName() {
    return GenerateCustomDisplayName(std::chrono::system_clock::now());
}

// For 2024-03-05 14:07:09.042 UTC the parts 2024, 3, 5, 14, 7, 9 and 42 give
// "player-202435147942". Without padding the text cannot be split back, and different times can
// share a name: 11 January and 1 November both contribute "111".
std::string PlayFabManager::GenerateCustomDisplayName(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    // Flooring to the day leaves a remainder that is never negative, the time since midnight UTC,
    // which is then cut down to whole milliseconds.
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{floor<milliseconds>(now - day)};
    return "player-" + std::to_string(static_cast<int>(date.year())) +
           std::to_string(static_cast<unsigned>(date.month())) +
           std::to_string(static_cast<unsigned>(date.day())) + std::to_string(time.hours().count()) +
           std::to_string(time.minutes().count()) + std::to_string(time.seconds().count()) +
           std::to_string(time.subseconds().count());
}

} // namespace Halvane
