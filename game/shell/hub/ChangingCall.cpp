#include "game/shell/hub/ChangingCall.h"

#include "game/shell/hub/GameManager.h"

namespace ChangingCall {

void Send(const std::string& functionName, const std::optional<nlohmann::json>& functionParameter,
          const std::string& idempotencyKey, Halvane::PlayFabManager::CloudScriptCallback onSuccess,
          Halvane::PlayFabManager::FailCallback onFail) {
    (void)idempotencyKey;
    GameManager::_playFabManager->ExecuteCloudScript(functionName, functionParameter, std::move(onSuccess),
                                                     std::move(onFail));
}

bool AnswerWasLost(const Halvane::PlayFabError& error) {
    return error.Error == Halvane::PlayFabErrorCode::CONNECTION_ERROR ||
           error.Error == Halvane::PlayFabErrorCode::UNKNOWN_ERROR;
}

} // namespace ChangingCall
