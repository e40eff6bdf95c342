#pragma once
// A win's one report to the backend, kept until the server's answer has been applied. A report
// that failed (no answer, a refusal, an answer `apply` could not read, which then threw) may be
// sent again under the idempotency key of its first sending: when that one was applied after all
// (its answer lost on the way), the server answers as it did then instead of counting the win twice.
//
//   report.Send("gameWonStoryMode", argument, apply, [] { /* offer Retry and Home */ });
//   if (report.HasFailed()) report.Retry();
//
// The calls run on the backend client the hub holds; without one nothing is sent.

#include "engine/core/Component.h"
#include "game/data/backend/ExecuteCloudScriptResult.h"

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

class WinReport {
public:
    using Apply = std::function<void(const Halvane::ExecuteCloudScriptResult&)>;

    // Answers are dropped once `owner` is gone.
    explicit WinReport(engine::Component& owner) : owner(owner) {}

    void Send(std::string function, nlohmann::json argument, Apply apply, std::function<void()> onFailed);
    // Sends the failed report again; false when none failed or one is on its way.
    bool Retry();
    // A new match: the last one's report is neither retried nor applied when its answer comes late
    // (the server's own record of the win is what the next loading reads).
    void Forget();

    bool IsInFlight() const { return inFlight; }
    bool HasFailed() const { return failed; }

private:
    void Post();

    engine::Component& owner;
    std::string function;
    nlohmann::json argument;
    std::string idempotencyKey;
    Apply apply;
    std::function<void()> onFailed;
    // Which sending an answer belongs to; one from before the last Forget is dropped.
    std::uint64_t sending = 0;
    bool inFlight = false;
    bool failed = false;
};
