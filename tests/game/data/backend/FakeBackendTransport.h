#pragma once
// A backend that answers from a script: each request waits until the test delivers the answers,
// so "the callback runs later" is real, and the test sees every request the client sent and every
// pause it asked for.

#include "game/data/backend/BackendTransport.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_backend {

struct SentRequest {
    Halvane::BackendRequest request;
    nlohmann::json Body() const {
        return request.body ? nlohmann::json::parse(*request.body) : nlohmann::json();
    }
    std::string Header(const std::string& name) const {
        for (const auto& [key, value] : request.headers) {
            if (key == name) {
                return value;
            }
        }
        return {};
    }
};

inline Halvane::BackendResponse Ok(const nlohmann::json& body) {
    return {false, {}, 200, body.dump()};
}
inline Halvane::BackendResponse Fails(int status, const std::string& body) {
    return {false, {}, status, body};
}
inline Halvane::BackendResponse Unreachable() {
    return {true, "Connection refused", 0, {}};
}
inline Halvane::BackendResponse FunctionAnswers(const nlohmann::json& result) {
    return Ok(nlohmann::json{{"result", result}});
}

class FakeBackendTransport : public Halvane::BackendTransport {
public:
    using Responder = std::function<Halvane::BackendResponse(const SentRequest&)>;

    // Answers by the request's method and path, e.g. "POST /v1/auth/device".
    void On(const std::string& route, Responder responder) {
        routes.emplace_back(route, std::move(responder));
    }
    void On(const std::string& route, Halvane::BackendResponse response) {
        On(route, [response](const SentRequest&) { return response; });
    }
    void OnFunction(const std::string& name, const nlohmann::json& result) {
        On("POST /v1/functions/" + name, FunctionAnswers(result));
    }

    void Send(Halvane::BackendRequest request, Completion onDone) override {
        sent.push_back(SentRequest{std::move(request)});
        pending.emplace_back(
            [this, index = sent.size() - 1, onDone = std::move(onDone)] { onDone(Answer(sent[index])); });
    }
    // No time passes: the pause is written down and the job waits its turn with the answers.
    void After(std::chrono::milliseconds pause, std::function<void()> job) override {
        pauses.push_back(pause);
        pending.push_back(std::move(job));
    }

    // Answers every waiting request and runs every waiting retry, including those the callbacks
    // start, in order.
    void DeliverAll() {
        while (!pending.empty()) {
            auto next = std::move(pending.front());
            pending.pop_front();
            next();
        }
    }

    std::vector<std::string> Routes() const {
        std::vector<std::string> names;
        for (const auto& request : sent) {
            names.push_back(request.request.method + " " + request.request.path);
        }
        return names;
    }

    std::vector<SentRequest> sent;
    std::vector<std::chrono::milliseconds> pauses;

private:
    Halvane::BackendResponse Answer(const SentRequest& request) const {
        const auto route = request.request.method + " " + request.request.path;
        // The latest registration wins, so a test can override a fixture's answer.
        for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
            if (it->first == route) {
                return it->second(request);
            }
        }
        return Fails(404, R"({"code":1400,"error":"NotFound","message":"no such route"})");
    }

    std::vector<std::pair<std::string, Responder>> routes;
    std::deque<std::function<void()>> pending;
};

} // namespace testing_backend
