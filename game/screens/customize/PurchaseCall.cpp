/*
 * Sends one backend call for a button and guards it until the answer comes. Send sets the flag,
 * disables the button and shows the loader; success and failure both end in finish, which undoes
 * all three before running done. The button and the inFlight flag are kept by address, so both
 * must outlive the answer.
 */
#include "game/screens/customize/PurchaseCall.h"

#include "engine/core/Log.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace UI = Halvane::Utils::UserInterface;

namespace PurchaseCall {

void Send(engine::Button* button, bool& inFlight, const std::string& function, nlohmann::json arguments,
          std::function<bool(const Halvane::ExecuteCloudScriptResult&)> apply, std::function<void(bool granted)> done) {
    if (inFlight || GameManager::_playFabManager == nullptr) {
        return;
    }
    // Set before the call goes out, so an answer arriving at once clears the flag and is not
    // overwritten.
    inFlight = true;
    UI::SetEnabled(button, false);
    GameManager::CommonMethods::Loader::ShowLoadingPanel();
    // The button comes back even when its screen was closed meanwhile, so it works when it opens again.
    auto finish = [button, &inFlight, done](bool granted) {
        // Cleared before done runs, so done sees the call as finished and may send another.
        inFlight = false;
        UI::SetEnabled(button, true);
        GameManager::CommonMethods::Loader::HideLoadingPanel();
        if (done) {
            done(granted);
        }
    };
    GameManager::_playFabManager->ExecuteCloudScript(
        function, arguments,
        [function, apply, finish](const Halvane::ExecuteCloudScriptResult& result) {
            bool granted = false;
            try {
                // If apply throws, granted keeps its false and finish still runs, so the button
                // and loader are released.
                granted = apply(result);
            } catch (const std::exception& error) {
                engine::LogWarning("The answer of \"" + function + "\" could not be read: " + error.what());
            }
            finish(granted);
        },
        [function, finish](const Halvane::PlayFabError& error) {
            engine::LogWarning("\"" + function + "\" failed: " + error.ErrorMessage);
            finish(false);
        });
}

} // namespace PurchaseCall
