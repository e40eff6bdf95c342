// halvane-server as a child process: a SIGKILL in the middle of a load loses no committed change,
// and SIGTERM lets the requests in flight finish before a clean exit.

#include "server/auth/SessionTokens.h"
#include "server/content/LoadContent.h"
#include "support/FramePump.h"
#include "support/TempFolder.h"
#include "tests/server/app/TestServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace server::test {
namespace {

// The balance from which the purchases are counted down: after n of them the state must hold this
// minus n times the price.
constexpr std::int64_t START_GEMS = 1'000'000;

// In a forked child: becomes halvane-server with these arguments (the first is the binary).
[[noreturn]] void ExecServer(std::vector<std::string> args) {
    // The pointers lead into the strings of args, which is held by value and so lives until execv
    // replaces the process. execv needs the null pointer at the end of the list.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(HALVANE_SERVER_BINARY, argv.data());
    // Reached only if execv failed. _exit skips the exit handlers and stream buffers that the fork
    // copied from the test process, which must not run or be written twice.
    _exit(127);
}

// Owns one halvane-server process and the reading end of its standard output. The constructor
// returns once the server has named its port or its output has ended; port is still 0 in the
// second case, so tests check it before connecting. The destructor kills and reaps a child that
// was not waited for, then joins the thread reading its output.
class ChildServer {
public:
    explicit ChildServer(const std::string& databaseUrl,
                         std::vector<std::string> extra = {"--log-level", "warn"}) {
        int out[2];
        // Without a pipe nothing is forked: pid stays -1 and port 0, and the destructor has
        // nothing to clean up.
        if (pipe(out) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            // Standard output becomes the pipe. Both original descriptors are closed, which leaves
            // standard output as the child's one hold on it.
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            // Port 0 makes the system choose a free port, so tests can run side by side; the
            // number is then read from the output.
            std::vector<std::string> args = {
                HALVANE_SERVER_BINARY, "--db",       databaseUrl, "--listen", "127.0.0.1:0",
                "--content",           ContentDir(), "--threads", "16"};
            args.insert(args.end(), extra.begin(), extra.end());
            ExecServer(args);
        }
        // The parent must give up its copy of the writing end, or reading would not come to an end
        // when the child exits.
        close(out[1]);
        // The line "halvane-server listening on port N" names the port; the log lines before it are
        // kept, and the rest of the output is drained so the child never blocks.
        for (;;) {
            std::string line;
            char c;
            bool more = false;
            // Reads byte by byte so that nothing after the newline is consumed; the drain thread
            // takes over exactly there. more turns false at the end of the output, and c is looked
            // at only after a successful read.
            while ((more = read(out[0], &c, 1) == 1) && c != '\n')
                line += c;
            if (line.rfind("halvane-server listening on port ", 0) == 0) {
                // The number follows the last space: from a line ending in "port 40123" this takes
                // "40123".
                port = std::stoi(line.substr(line.rfind(' ') + 1));
                break;
            }
            // A child that fails at startup ends up here with its last words, and the loop then
            // stops with port still 0. Output can thus show why it did not start.
            output += line + "\n";
            if (!more)
                break;
        }
        // The descriptor is captured by value because the array is local to the constructor. From
        // now on this thread alone appends to output, so others must join it before they read.
        drain = std::thread([this, fd = out[0]] {
            char buffer[4096];
            ssize_t got = 0;
            while ((got = read(fd, buffer, sizeof buffer)) > 0)
                output.append(buffer, static_cast<std::size_t>(got));
            close(fd);
        });
    }
    ~ChildServer() {
        // Once reaped, the process id may be given to another process, so no signal may be sent to
        // it after Wait.
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            Wait();
        }
        if (drain.joinable())
            drain.join();
    }
    // Blocks until the child has ended and returns the raw status, to be read with WIFEXITED,
    // WIFSIGNALED and the like. Call it once per child, since a reaped process cannot be waited
    // for again.
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        exited = true;
        return status;
    }
    void Signal(int signal) { kill(pid, signal); }
    // Everything the child wrote after its first line; complete once Wait has returned.
    std::string Output() {
        // The join ends when the child closes its output, so calling this on a running server
        // would block until it stops. It also makes reading output free of a race with the thread.
        if (drain.joinable())
            drain.join();
        return output;
    }

    pid_t pid = -1;
    int port = 0;

private:
    bool exited = false;
    std::string output;
    std::thread drain;
};

// Prepares a database with one rich player and a valid session, without a server. Each test starts
// its own ChildServer on that database and can open the store again afterwards to see what was
// really written.
class ServerProcessTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string whyNot;
        database = MakeTestDatabase(GetParam(), whyNot);
        if (!database)
            GTEST_SKIP() << whyNot;
        // Kept in the fixture because the tests later take the price of a purchase from the same
        // content.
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
        // Ends the transaction's life before the same store is used for the session.
        transaction.reset();
        token = NewSessionToken();
        // The expiry is in seconds since the epoch and lies in the year 2096, so the session does
        // not run out during a test.
        store->InsertSession(TokenHash(token), player, 1, 4'000'000'000);
    }

    // Buys coin1 with a new key per call until the server stops answering; the keys it answered.
    std::vector<std::string> BuyUntilGone(int port, const std::string& prefix,
                                          std::atomic<int>& acknowledged) {
        std::vector<std::string> keys;
        httplib::Client client("127.0.0.1", port);
        // Bounds the wait for a server that accepts a request but gives no answer; the call then
        // fails and the loop ends.
        client.set_read_timeout(10, 0);
        const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        for (int i = 0;; ++i) {
            // The prefix keeps threads apart and the counter keeps calls apart, as in "c2-17", so
            // each call is a new purchase and not a replay.
            const auto key = prefix + "-" + std::to_string(i);
            auto sent = headers;
            sent.emplace("Idempotency-Key", key);
            auto answer = client.Post("/v1/functions/buyProductWithCurrency", sent,
                                      R"({"args":{"ProductId":"coin1"}})", "application/json");
            // An empty result means the connection failed, the one way out of this loop. Whether
            // that last purchase was committed is unknown, so its key is not reported.
            if (!answer)
                return keys;
            // Other statuses are passed over and the next call uses a new key. The counter lets
            // the test follow progress while the key list is still private to this thread.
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
    // Sized before the threads start, so each one assigns to its own element and no lock is
    // needed. Read it only after the joins.
    std::vector<std::vector<std::string>> answered(4);
    std::vector<std::thread> clients;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads are already
        // running.
        clients.emplace_back(
            [&, t] { answered[t] = BuyUntilGone(child.port, "c" + std::to_string(t), acknowledged); });
    }
    // Waits for 60 acknowledged purchases, at most 60 seconds. The clients do not stop at that
    // number, so the kill falls while requests are still coming in.
    const support::PumpResult loaded = support::PumpUntil(
        [&] { return acknowledged >= 60; }, [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); },
        support::PumpLimit::Seconds(60));
    EXPECT_TRUE(loaded) << "purchases acknowledged before the kill: " << loaded.Describe();
    child.Signal(SIGKILL);
    for (auto& client : clients)
        client.join();
    const int status = child.Wait();
    // The child must have died from a signal; a server that had exited by itself would make the
    // rest of the test meaningless.
    ASSERT_TRUE(WIFSIGNALED(status));

    // Opened after the killed process was reaped, so it sees just what had reached the database.
    auto store = OpenStore(database->Url());
    // Adds up the gem changes per idempotency key, so a purchase charged twice would show as twice
    // the price.
    std::map<std::string, std::int64_t> gemsByKey;
    for (const auto& row : store->Ledger(player)) {
        if (row.currency == "GE")
            gemsByKey[row.idempotencyKey] += row.delta;
    }
    const auto price = content.FindCoinPack("coin1")->gemsPrice;
    for (const auto& keys : answered) {
        // A key that is not in the ledger reads as 0 here and so fails the comparison.
        for (const auto& key : keys)
            EXPECT_EQ(gemsByKey[key], -price) << "acknowledged but lost: " << key;
    }
    // The state agrees with the ledger: a purchase is in both or in neither.
    const auto state = nlohmann::json::parse(*store->State(player));
    // Counts the keys in the ledger, not the acknowledged ones, as the kill can fall between a
    // commit and its answer. With 60 answered and 62 stored, the balance must be 1,000,000 less 62
    // prices, which is also why the next check allows more keys than answers.
    EXPECT_EQ(state["Currencies"]["GE"].get<std::int64_t>(),
              START_GEMS - price * static_cast<std::int64_t>(gemsByKey.size()));
    EXPECT_GE(gemsByKey.size(), static_cast<std::size_t>(acknowledged.load()));

    // A restarted server picks up where the killed one stopped.
    ChildServer again(database->Url());
    ASSERT_GT(again.port, 0);
    httplib::Client client("127.0.0.1", again.port);
    // Repeats a purchase the killed server had acknowledged, under the same key. The new server
    // must answer 200 and leave the balance unchanged, so the memory of used keys has to come from
    // the database.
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
    // A single client buys without a pause, so a request is likely to be under way when the signal
    // arrives.
    std::thread load([&] { answered = BuyUntilGone(child.port, "t", acknowledged); });
    const support::PumpResult loaded = support::PumpUntil(
        [&] { return acknowledged >= 20; }, [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); },
        support::PumpLimit::Seconds(60));
    EXPECT_TRUE(loaded) << "purchases acknowledged before the signal: " << loaded.Describe();
    child.Signal(SIGTERM);
    // The client stops when its connection fails. Joining it first makes answered safe to read and
    // complete.
    load.join();
    const int status = child.Wait();
    // The server has to end by itself with status 0; death by the signal would fail the first
    // half.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    auto ledger = OpenStore(database->Url())->Ledger(player);
    std::set<std::string> stored;
    for (const auto& row : ledger)
        stored.insert(row.idempotencyKey);
    // Checked in one direction only: an answered purchase must be stored, while a stored one may
    // have lost its answer as the server closed.
    for (const auto& key : answered)
        EXPECT_TRUE(stored.contains(key)) << key;
}

TEST_P(ServerProcessTest, JsonLogLinesAreJsonAndHoldNoSecret) {
    // Replaces the default warn level with debug, so that more is logged and the search for
    // secrets covers more.
    ChildServer child(database->Url(), {"--log-format", "json", "--log-level", "debug"});
    ASSERT_GT(child.port, 0);
    httplib::Client client("127.0.0.1", child.port);
    const std::string password = "hunter2-secret";
    auto registered = client.Post(
        "/v1/auth/register",
        nlohmann::json{{"email", "log@example.com"}, {"password", password}, {"display_name", "L"}}.dump(),
        "application/json");
    ASSERT_TRUE(registered);
    const std::string fresh = nlohmann::json::parse(registered->body)["session_token"];
    // The wrong password is a different text from the right one, because a failed attempt must not
    // leak into the log either.
    client.Post("/v1/auth/email",
                nlohmann::json{{"email", "log@example.com"}, {"password", "wrong-secret"}}.dump(),
                "application/json");
    client.Post("/v1/functions/getGameSettings", {{"Authorization", "Bearer " + fresh}}, R"({"args":null})",
                "application/json");
    // Uses the fixture's session, which was written to the database and not issued by this server,
    // so both kinds of token pass through the log.
    client.Post("/v1/functions/getGameSettings", {{"Authorization", "Bearer " + token}},
                R"({"args":{"Language":"EN"}})", "application/json");
    // The order is needed: the signal makes the server stop, Wait sees it end, and Output then
    // returns the complete text.
    child.Signal(SIGTERM);
    child.Wait();
    const auto output = child.Output();
    std::size_t lines = 0;
    // Cuts the output into lines. A last line without a newline ends at the size of the text, and
    // adding 1 to that ends the loop.
    for (std::size_t at = 0, end; at < output.size(); at = end + 1) {
        end = output.find('\n', at);
        if (end == std::string::npos)
            end = output.size();
        const auto line = output.substr(at, end - at);
        if (line.empty())
            continue;
        ++lines;
        // The last argument turns exceptions off, so a line that is not JSON becomes a discarded
        // value and fails the check below with its text shown.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(parsed.is_object() && parsed.contains("msg") && parsed.contains("level")) << line;
        // The hash of the token is searched for as well, since it is the form in which sessions
        // are stored.
        for (const auto& secret : {password, std::string("wrong-secret"), fresh, token, TokenHash(token)}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << "a secret in the log: " << line;
        }
    }
    EXPECT_GE(lines, 5u); // start, logins, one line per request, stop
}

// The exit status of halvane-server run with these arguments, its output discarded.
int ExitStatusOf(std::vector<std::string> args) {
    // The program's own path goes first because ExecServer passes the list on as argv, whose first
    // entry names the program.
    args.insert(args.begin(), HALVANE_SERVER_BINARY);
    const pid_t pid = fork();
    if (pid == 0) {
        // Standard error is silenced here too, while ChildServer redirects standard output alone.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        ExecServer(args);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // -1 stands for a child that did not exit by itself; it cannot be mistaken for an exit status,
    // which lies between 0 and 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A service manager and an operator's script tell a command line to mend (2) from a start that
// failed (1), which a restart may get past.
TEST(ServerCommandLineTest, ARefusedFlagExits2AndHelpExits0) {
    support::TempFolder folder{"halvane-flags"};
    const std::string db = "sqlite:" + (folder.path / "halvane.db").string();
    // An unknown flag, two values out of bounds, a certificate with no other TLS flag, and an
    // address without a port.
    const std::vector<std::vector<std::string>> refused = {
        {"--no-such-flag"},         {"--threads", "0"},        {"--log-level", "loud"},
        {"--tls-cert", "cert.pem"}, {"--listen", "127.0.0.1"},
    };
    // Works on a copy of the row, to which a usable database is added so that the flag is the one
    // thing to refuse.
    for (auto args : refused) {
        const std::string shown = args.front();
        args.insert(args.end(), {"--db", db});
        EXPECT_EQ(ExitStatusOf(args), 2) << shown;
    }
    EXPECT_EQ(ExitStatusOf({"--help"}), 0);
}

TEST(ServerCommandLineTest, ADatabaseItCannotOpenIsNamedAndExits1) {
    support::TempFolder folder{"halvane-bad-db"};
    // A folder where the database file should be: SQLite's own reason names no path.
    const std::string url = "sqlite:" + folder.path.string();
    // The server ends without naming a port, so the constructor returns at the end of its output,
    // with the error text already collected.
    ChildServer child(url, {});
    EXPECT_EQ(child.port, 0);
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    // The message must contain the whole database URL, so the operator can see which path was
    // meant.
    EXPECT_NE(child.Output().find("database " + url + ": "), std::string::npos) << child.Output();
}

// Applies to ServerProcessTest; the command line tests above are plain TESTs and run once, with
// SQLite URLs of their own.
INSTANTIATE_TEST_SUITE_P(Backends, ServerProcessTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace server::test
