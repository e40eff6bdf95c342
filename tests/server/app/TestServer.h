#pragma once
// A real server on a loopback port over a fresh test database, and a small JSON client for it.

#include "server/app/Server.h"
#include "tests/server/store/TestDatabase.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server::test {

struct HttpAnswer {
    int status = 0; // 0: no answer (connection failed)
    nlohmann::json body;
    std::string text;
    std::string retryAfter;
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// Options a test starts from: cheap password hashes, no rate limits unless the test sets them.
ServerOptions TestServerOptions(const std::string& databaseUrl);
std::string ContentDir();

class TestServer {
public:
    // nullptr (with whyNot) when the backend is not available here.
    static std::unique_ptr<TestServer> Start(Backend backend, std::string& whyNot,
                                             const std::function<void(ServerOptions&)>& customize = {});

    // Another server on this one's database, as a second instance behind a balancer would be.
    std::unique_ptr<TestServer> Beside(const std::function<void(ServerOptions&)>& customize = {}) const;

    HttpAnswer Request(const std::string& method, const std::string& path, const std::string& body,
                       const Headers& headers = {}) const;
    HttpAnswer Post(const std::string& path, const nlohmann::json& body, const std::string& token = "",
                    const Headers& headers = {}) const;
    HttpAnswer Get(const std::string& path, const std::string& token = "") const;
    // POST /v1/functions/NAME {"args": args}
    HttpAnswer Call(const std::string& function, const nlohmann::json& args, const std::string& token,
                    const Headers& headers = {}) const;
    // A new guest player's session token.
    std::string NewGuest(const std::string& deviceId) const;

    Server& server() { return *backend; }
    const std::string& DatabaseUrl() const { return database->Url(); }
    int Port() const { return backend->port(); }

private:
    std::shared_ptr<TestDatabase> database;
    std::unique_ptr<Server> backend;
};

} // namespace server::test
