#include "game/shell/hub/ChangingCall.h"

#include "game/shell/hub/GameManager.h"

namespace ChangingCall {

namespace {

// What a screen opened without a backend client (a test of its buttons) hears.
Halvane::PlayFabError NoClient() {
    return Halvane::PlayFabError{Halvane::PlayFabErrorCode::FUNCTION_FAILED, "NoClient", "no backend client", {}};
}

} // namespace

void Send(const std::string& functionName, const std::optional<nlohmann::json>& functionParameter,
          const std::string& idempotencyKey, Halvane::PlayFabManager::CloudScriptCallback onSuccess,
          Halvane::PlayFabManager::FailCallback onFail) {
    if (GameManager::_playFabManager == nullptr) {
        if (onFail) {
            onFail(NoClient());
        }
        return;
    }
    GameManager::_playFabManager->ExecuteCloudScript(functionName, functionParameter, std::move(onSuccess),
                                                     std::move(onFail), idempotencyKey);
}

void Read(const std::string& functionName, const std::optional<nlohmann::json>& functionParameter,
          Halvane::PlayFabManager::CloudScriptCallback onSuccess, Halvane::PlayFabManager::FailCallback onFail) {
    if (GameManager::_playFabManager == nullptr) {
        if (onFail) {
            onFail(NoClient());
        }
        return;
    }
    GameManager::_playFabManager->ExecuteCloudScript(functionName, functionParameter, std::move(onSuccess),
                                                     std::move(onFail));
}

bool AnswerWasLost(const Halvane::PlayFabError& error) {
    // The backend's own "try later" (its database failed): nothing was applied, but a retry under
    // the same key is as safe as after a lost answer, and the player should see the same offer.
    constexpr int SERVICE_UNAVAILABLE = 2008;
    return error.Error == Halvane::PlayFabErrorCode::CONNECTION_ERROR ||
           error.Error == Halvane::PlayFabErrorCode::UNKNOWN_ERROR || error.Error == SERVICE_UNAVAILABLE;
}

} // namespace ChangingCall
