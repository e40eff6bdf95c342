/*
 * Carries one report through sending, failure and retry. Send stores everything a call needs and
 * Post makes the call, so Retry can run Post again from the same fields. Each call gets a number,
 * and its two callbacks act only while that number is still the current one.
 */
#include "game/battle/match/WinReport.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/data/backend/IdempotencyKey.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/hub/GameManager.h"

using Loader = GameManager::CommonMethods::Loader;

void WinReport::Send(std::string functionName, nlohmann::json functionArgument, Apply applyAnswer,
                     std::function<void()> whenFailed) {
    function = std::move(functionName);
    argument = std::move(functionArgument);
    // Made here and not in Post, so a Retry goes out under the same key while a new Send gets a
    // fresh one.
    idempotencyKey = Halvane::NewIdempotencyKey();
    apply = std::move(applyAnswer);
    onFailed = std::move(whenFailed);
    Post();
}

bool WinReport::Retry() {
    if (!failed || inFlight) {
        return false;
    }
    Post();
    return true;
}

void WinReport::Forget() {
    // Raising the number makes both callbacks of an open call return before they touch a flag or
    // run a handler.
    ++sending;
    inFlight = false;
    failed = false;
}

void WinReport::Post() {
    // Leaves before the flags change, so after a Retry without a client the report still counts as
    // failed and can be retried.
    if (GameManager::_playFabManager == nullptr) {
        return;
    }
    inFlight = true;
    failed = false;
    Loader::ShowLoadingPanel();
    const engine::Ref<engine::Component> self(&owner);
    const std::uint64_t thisSending = ++sending;
    GameManager::_playFabManager->ExecuteCloudScript(
        function, argument,
        [this, self, thisSending](const Halvane::ExecuteCloudScriptResult& result) {
            // The order matters: self is the lambda's own copy, while sending is read through
            // this, which may be gone together with the owner.
            if (!self || thisSending != sending) {
                return;
            }
            inFlight = false;
            if (apply) {
                apply(result);
            }
        },
        [this, self, thisSending](const Halvane::PlayFabError& error) {
            if (!self || thisSending != sending) {
                return;
            }
            inFlight = false;
            failed = true;
            engine::LogWarning(function + " failed: " + error.ErrorMessage);
            Loader::HideLoadingPanel();
            if (onFailed) {
                onFailed();
            }
        },
        idempotencyKey);
}
