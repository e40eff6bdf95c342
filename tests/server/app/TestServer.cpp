/*
 * Runs real servers and talks to them over loopback HTTP. Start makes a test database and puts one
 * server on it; Beside puts another server on the same database, so a test can see what instances
 * share. Post, Get, Call and NewGuest all end in Request, which turns the reply into an
 * HttpAnswer.
 */
#include "tests/server/app/TestServer.h"

#include <httplib.h>

namespace server::test {

std::string ContentDir() {
    return std::string(HALVANE_SOURCE_DIR) + "/content/server";
}

ServerOptions TestServerOptions(const std::string& databaseUrl) {
    ServerOptions options;
    options.databaseUrl = databaseUrl;
    options.contentDir = ContentDir();
    options.auth.hashStrength = HashStrength::Minimum;
    // A limit of 0 means unlimited, not that every attempt is refused; the second number is the
    // window length.
    options.auth.loginsPerAddress = {0, 60};
    options.auth.failuresPerAccount = {0, 60};
    options.http.threads = 48;
    return options;
}

std::unique_ptr<TestServer> TestServer::Start(Backend backend, std::string& whyNot,
                                              const std::function<void(ServerOptions&)>& customize) {
    auto database = MakeTestDatabase(backend, whyNot);
    if (!database)
        return nullptr;
    // The defaults come first, so customize can override any of them.
    auto options = TestServerOptions(database->Url());
    if (customize)
        customize(options);
    auto started = std::unique_ptr<TestServer>(new TestServer());
    // The database is declared before the server in the class, so on destruction the server goes
    // first, while its database is still held.
    started->database = std::move(database);
    started->backend = std::make_unique<Server>(std::move(options));
    started->backend->Start();
    return started;
}

std::unique_ptr<TestServer> TestServer::Beside(const std::function<void(ServerOptions&)>& customize) const {
    // Built from the defaults, not from the first server's options: a test that limited the first
    // server must pass the same customize again.
    auto options = TestServerOptions(database->Url());
    if (customize)
        customize(options);
    auto started = std::unique_ptr<TestServer>(new TestServer());
    // Shared ownership: the database stays until the last server using it is gone, whichever
    // TestServer is destroyed first.
    started->database = database;
    started->backend = std::make_unique<Server>(std::move(options));
    started->backend->Start();
    return started;
}

HttpAnswer TestServer::Request(const std::string& method, const std::string& path, const std::string& body,
                               const Headers& headers) const {
    httplib::Client client("127.0.0.1", backend->port());
    client.set_read_timeout(30, 0);
    httplib::Headers sent;
    for (const auto& [name, value] : headers)
        sent.emplace(name, value);
    // Only PUT and POST carry the body; a GET ignores it.
    httplib::Result result = method == "GET"   ? client.Get(path, sent)
                             : method == "PUT" ? client.Put(path, sent, body, "application/json")
                                               : client.Post(path, sent, body, "application/json");
    HttpAnswer answer;
    if (!result)
        return answer;
    answer.status = result->status;
    answer.text = result->body;
    // With exceptions off, text that is not JSON gives a discarded value instead of throwing; the
    // raw reply stays in text.
    answer.body = nlohmann::json::parse(result->body, nullptr, false);
    answer.retryAfter = result->get_header_value("Retry-After");
    return answer;
}

HttpAnswer TestServer::Post(const std::string& path, const nlohmann::json& body, const std::string& token,
                            const Headers& headers) const {
    Headers all = headers;
    if (!token.empty())
        all.emplace_back("Authorization", "Bearer " + token);
    return Request("POST", path, body.dump(), all);
}

HttpAnswer TestServer::Get(const std::string& path, const std::string& token) const {
    Headers headers;
    if (!token.empty())
        headers.emplace_back("Authorization", "Bearer " + token);
    return Request("GET", path, "", headers);
}

HttpAnswer TestServer::Call(const std::string& function, const nlohmann::json& args, const std::string& token,
                            const Headers& headers) const {
    return Post("/v1/functions/" + function, {{"args", args}}, token, headers);
}

std::string TestServer::NewGuest(const std::string& deviceId) const {
    auto answer =
        Post("/v1/auth/device", {{"device_id", deviceId}, {"device_model", "test"}, {"os", "linux"}});
    // value() throws on anything but an object, so that is checked first. A failed login gives "",
    // which Post and Get treat as no token.
    if (answer.status != 200 || !answer.body.is_object())
        return "";
    return answer.body.value("session_token", "");
}

} // namespace server::test
