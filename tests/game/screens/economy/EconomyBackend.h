#pragma once
// A backend for the economy screens' tests: each cloud function answers from a responder the test
// sets (a small server of its own, with state, when the test needs one), one frame later through
// the world's dispatcher, as the HTTP client would. A function can be held (its answers wait until
// the test releases them: a slow network, or a player who leaves first) or lose its next answers
// (the server runs the call, the client sees a broken connection).
//
//   backend.OnFunction("getDailyQuestsList", [](const SentRequest&) { return FunctionAnswers({...}); });
//   backend.Hold("getDailyQuestsList");   ...   backend.Release("getDailyQuestsList");
//   backend.LoseAnswers("buyProductWithCurrency", 1);

#include "engine/core/Dispatcher.h"
#include "engine/core/World.h"
#include "tests/game/data/backend/FakeBackendTransport.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_backend {

class EconomyBackend : public Halvane::BackendTransport {
public:
    using Responder = std::function<Halvane::BackendResponse(const SentRequest&)>;

    void OnFunction(const std::string& name, Responder responder) { functions[name] = std::move(responder); }
    void OnFunction(const std::string& name, const nlohmann::json& result) {
        OnFunction(name, [answer = FunctionAnswers(result)](const SentRequest&) { return answer; });
    }
    void Fail(const std::string& name) {
        OnFunction(name, [](const SentRequest&) { return Unreachable(); });
    }
    void Hold(const std::string& name) { held.insert(name); }
    // Answers every held call of the function, in order, and stops holding it.
    void Release(const std::string& name) {
        held.erase(name);
        std::deque<Waiting> still;
        for (Waiting& waiting : waitingCalls) {
            if (waiting.function == name) {
                Answer(std::move(waiting));
            } else {
                still.push_back(std::move(waiting));
            }
        }
        waitingCalls = std::move(still);
    }
    // The next `count` calls run on the server but their answers never arrive.
    void LoseAnswers(const std::string& name, int count) { lost[name] = count; }

    void Send(Halvane::BackendRequest request, Completion onDone) override {
        sent.push_back(SentRequest{std::move(request)});
        Waiting waiting{FunctionOf(sent.back().request.path), sent.size() - 1, std::move(onDone)};
        if (held.count(waiting.function) > 0) {
            waitingCalls.push_back(std::move(waiting));
            return;
        }
        Answer(std::move(waiting));
    }

    // How many calls of the function were sent.
    int Calls(const std::string& name) const {
        int count = 0;
        for (const SentRequest& request : sent) {
            count += FunctionOf(request.request.path) == name ? 1 : 0;
        }
        return count;
    }
    // The requests of one function, in order.
    std::vector<SentRequest> CallsOf(const std::string& name) const {
        std::vector<SentRequest> calls;
        for (const SentRequest& request : sent) {
            if (FunctionOf(request.request.path) == name) {
                calls.push_back(request);
            }
        }
        return calls;
    }

    std::vector<SentRequest> sent;

private:
    struct Waiting {
        std::string function;
        std::size_t index = 0;
        Completion onDone;
    };

    static std::string FunctionOf(const std::string& path) {
        const std::string prefix = "/v1/functions/";
        return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    }

    void Answer(Waiting waiting) {
        auto found = functions.find(waiting.function);
        Halvane::BackendResponse answer =
            found != functions.end() ? found->second(sent[waiting.index])
                                     : Fails(404, R"({"code":2003,"error":"UnknownFunction","message":"none"})");
        if (int& count = lost[waiting.function]; count > 0) {
            --count;
            answer = Unreachable();
        }
        engine::World::Current()->dispatcher().Post(
            [answer = std::move(answer), onDone = std::move(waiting.onDone)] { onDone(answer); });
    }

    std::map<std::string, Responder> functions;
    std::set<std::string> held;
    std::map<std::string, int> lost;
    std::deque<Waiting> waitingCalls;
};

} // namespace testing_backend
