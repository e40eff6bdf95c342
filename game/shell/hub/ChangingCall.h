#pragma once
// A cloud call that changes the player's progress (a purchase, a claim). It travels under an
// idempotency key the caller keeps: the backend client already tries a lost answer again a few
// times under it, and when even those are lost the player's retry sends the same key again; the
// server answers the first call's result instead of applying it a second time. So whatever the
// network did, the client ends with exactly what the server did.
//
//   const std::string key = Halvane::NewIdempotencyKey();   // one per purchase, kept for retries
//   ChangingCall::Send("buyProductWithCurrency", args, key, onSuccess, onFail);
//   ... onFail(error): if (ChangingCall::AnswerWasLost(error)) offer a retry with the same key

#include "game/data/backend/PlayFabManager.h"

#include <optional>
#include <string>

namespace ChangingCall {

// Without a backend client it fails at once, as a call that never left (nothing to retry).
void Send(const std::string& functionName, const std::optional<nlohmann::json>& functionParameter,
          const std::string& idempotencyKey, Halvane::PlayFabManager::CloudScriptCallback onSuccess,
          Halvane::PlayFabManager::FailCallback onFail);

// A call that only reads (a list a screen shows): free to repeat, so it travels under no key of
// the caller's. Without a backend client it fails at once, as a call that never got through.
void Read(const std::string& functionName, const std::optional<nlohmann::json>& functionParameter,
          Halvane::PlayFabManager::CloudScriptCallback onSuccess, Halvane::PlayFabManager::FailCallback onFail);

// True when no answer arrived (a lost connection, a timeout, a page that is not the backend's):
// the call may or may not have been applied, and only a retry under its key tells which.
bool AnswerWasLost(const Halvane::PlayFabError& error);

} // namespace ChangingCall
