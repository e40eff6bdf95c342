#pragma once
// How the hero screens send a purchase (or an equip) to the backend: the button is disabled and
// the loading overlay shown from the call until its answer, whatever the answer, so one press
// sends one call. `apply` reads the answer and changes the session; it answers whether anything
// was granted, and a throw (an answer lacking a key) counts as nothing granted. `done` then
// refreshes the screen. A failed call is nothing granted, and `apply` is not run.

#include "game/data/backend/ExecuteCloudScriptResult.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
} // namespace engine

namespace PurchaseCall {

// Does nothing while `inFlight` (the previous call's answer has not come) or without a backend.
void Send(engine::Button* button, bool& inFlight, const std::string& function, nlohmann::json arguments,
          std::function<bool(const Halvane::ExecuteCloudScriptResult&)> apply, std::function<void(bool granted)> done);

} // namespace PurchaseCall
