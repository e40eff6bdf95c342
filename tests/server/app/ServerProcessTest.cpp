// halvane-server as a child process: a SIGKILL in the middle of a load loses no committed change,
// and SIGTERM lets the requests in flight finish before a clean exit.

#include "server/auth/SessionTokens.h"
#include "server/content/LoadContent.h"
#include "tests/server/app/TestServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <map>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace server::test {
namespace {

constexpr std::int64_t START_GEMS = 1'000'000;

class ChildServer {
public:
    explicit ChildServer(const std::string& databaseUrl) {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(HALVANE_SERVER_BINARY, HALVANE_SERVER_BINARY, "--db", databaseUrl.c_str(), "--listen",
                  "127.0.0.1:0", "--content", ContentDir().c_str(), "--log-level", "warn", "--threads", "16",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // The first line names the port; the rest of the output is drained so the child never blocks.
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        const auto at = line.rfind(' ');
        if (line.find("listening on port") != std::string::npos)
            port = std::stoi(line.substr(at + 1));
        drain = std::thread([fd = out[0]] {
            char buffer[4096];
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
            close(fd);
        });
    }
    ~ChildServer() {
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            Wait();
        }
        if (drain.joinable())
            drain.join();
    }
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        exited = true;
        return status;
    }
    void Signal(int signal) { kill(pid, signal); }

    pid_t pid = -1;
    int port = 0;

private:
    bool exited = false;
    std::thread drain;
};

class ServerProcessTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string whyNot;
        database = MakeTestDatabase(GetParam(), whyNot);
        if (!database)
            GTEST_SKIP() << whyNot;
        content = LoadContent(ContentDir());
        // A rich player and a session, written straight to the database before any server runs.
        auto store = OpenStore(database->Url());
        auto account = store->CreateAccount({LoginKind::Device, "crash-device", "", "Crash"}, 1);
        ASSERT_TRUE(account);
        player = account->playerId;
        auto state = NewPlayerState(content);
        state["Currencies"]["GE"] = START_GEMS;
        auto transaction = store->BeginPlayerTransaction(player, 1);
        transaction->SaveState(state.dump(), "");
        transaction->Commit();
        transaction.reset();
        token = NewSessionToken();
        store->InsertSession(TokenHash(token), player, 1, 4'000'000'000);
    }

    // Buys coin1 with a new key per call until the server stops answering; the keys it answered.
    std::vector<std::string> BuyUntilGone(int port, const std::string& prefix,
                                          std::atomic<int>& acknowledged) {
        std::vector<std::string> keys;
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10, 0);
        const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        for (int i = 0;; ++i) {
            const auto key = prefix + "-" + std::to_string(i);
            auto sent = headers;
            sent.emplace("Idempotency-Key", key);
            auto answer = client.Post("/v1/functions/buyProductWithCurrency", sent,
                                      R"({"args":{"ProductId":"coin1"}})", "application/json");
            if (!answer)
                return keys;
            if (answer->status == 200) {
                keys.push_back(key);
                ++acknowledged;
            }
        }
    }

    std::unique_ptr<TestDatabase> database;
    Content content;
    std::string player, token;
};

TEST_P(ServerProcessTest, SigkillDuringLoadLosesNoCommittedPurchase) {
    ChildServer child(database->Url());
    ASSERT_GT(child.port, 0) << "the server did not start";
    std::atomic<int> acknowledged{0};
    std::vector<std::vector<std::string>> answered(4);
    std::vector<std::thread> clients;
    for (int t = 0; t < 4; ++t) {
        clients.emplace_back(
            [&, t] { answered[t] = BuyUntilGone(child.port, "c" + std::to_string(t), acknowledged); });
    }
    while (acknowledged < 60)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    child.Signal(SIGKILL);
    for (auto& client : clients)
        client.join();
    const int status = child.Wait();
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = OpenStore(database->Url());
    std::map<std::string, std::int64_t> gemsByKey;
    for (const auto& row : store->Ledger(player)) {
        if (row.currency == "GE")
            gemsByKey[row.idempotencyKey] += row.delta;
    }
    const auto price = content.FindCoinPack("coin1")->gemsPrice;
    for (const auto& keys : answered) {
        for (const auto& key : keys)
            EXPECT_EQ(gemsByKey[key], -price) << "acknowledged but lost: " << key;
    }
    // The state agrees with the ledger: a purchase is in both or in neither.
    const auto state = nlohmann::json::parse(*store->State(player));
    EXPECT_EQ(state["Currencies"]["GE"].get<std::int64_t>(),
              START_GEMS - price * static_cast<std::int64_t>(gemsByKey.size()));
    EXPECT_GE(gemsByKey.size(), static_cast<std::size_t>(acknowledged.load()));

    // A restarted server picks up where the killed one stopped.
    ChildServer again(database->Url());
    ASSERT_GT(again.port, 0);
    httplib::Client client("127.0.0.1", again.port);
    auto replay =
        client.Post("/v1/functions/buyProductWithCurrency",
                    {{"Authorization", "Bearer " + token}, {"Idempotency-Key", answered[0].front()}},
                    R"({"args":{"ProductId":"coin1"}})", "application/json");
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->status, 200);
    EXPECT_EQ(nlohmann::json::parse(*OpenStore(database->Url())->State(player))["Currencies"]["GE"],
              state["Currencies"]["GE"]);
}

TEST_P(ServerProcessTest, SigtermFinishesRequestsInFlightAndExitsCleanly) {
    ChildServer child(database->Url());
    ASSERT_GT(child.port, 0);
    std::atomic<int> acknowledged{0};
    std::vector<std::string> answered;
    std::thread load([&] { answered = BuyUntilGone(child.port, "t", acknowledged); });
    while (acknowledged < 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    child.Signal(SIGTERM);
    load.join();
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    auto ledger = OpenStore(database->Url())->Ledger(player);
    std::set<std::string> stored;
    for (const auto& row : ledger)
        stored.insert(row.idempotencyKey);
    for (const auto& key : answered)
        EXPECT_TRUE(stored.contains(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerProcessTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace server::test
