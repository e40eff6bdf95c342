// halvane-server: the game backend as a standalone process.
//   halvane-server --db sqlite:halvane.db --listen 127.0.0.1:8080 --content content/server
//   halvane-server --db postgresql://user@db/halvane --listen 0.0.0.0:8080 --log-format json
// SIGTERM or SIGINT stops accepting, finishes the requests in flight and exits 0. A refused flag
// exits 2, a start that failed (content, database, port) 1 with the reason logged.

#include "server/app/Server.h"

#include <CLI/CLI.hpp>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// An installed server keeps its content in share/halvane beside bin/; from a source tree it is
// ./content/server.
std::string DefaultContentFolder() {
    // Every filesystem call here takes ec, so a system without /proc or an unreadable link moves
    // on to the source-tree path instead of throwing.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two parent steps drop the file name and its folder: /opt/halvane/bin/halvane-server
        // gives /opt/halvane, then /opt/halvane/share/halvane/content/server. The folder has to
        // exist to be chosen.
        const auto installed = exe.parent_path().parent_path() / "share" / "halvane" / "content" / "server";
        if (std::filesystem::is_directory(installed, ec))
            return installed.string();
    }
    // Relative to the working directory and not tested here.
    return "content/server";
}

// Cuts HOST:PORT at the last colon, so the colons inside an IPv6 address stay with the host:
// [::1]:8080 gives host ::1 and port 8080. The outputs may already be written when the answer is
// false, so a caller uses them only after true.
bool SplitListen(const std::string& listen, std::string& host, int& port) {
    const auto colon = listen.rfind(':');
    // A colon in first place means an empty host, so ":8080" is refused along with text that has
    // no colon.
    if (colon == std::string::npos || colon == 0)
        return false;
    host = listen.substr(0, colon);
    // The brackets only set an IPv6 address apart from its port, so the host is passed on without
    // them.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    try {
        // stoi stops quietly at the first character that is no digit. Comparing the count it used
        // with the length after the colon refuses "80x", where 2 of 3 characters were read.
        std::size_t used = 0;
        port = std::stoi(listen.substr(colon + 1), &used);
        return used == listen.size() - colon - 1 && port >= 0 && port <= 65535;
    } catch (const std::exception&) {
        // stoi throws when nothing follows the colon or the number does not fit an int; both count
        // as a malformed address.
        return false;
    }
}

// %j: the message as the inside of a JSON string, so every log line is one valid JSON object.
class JsonMessage : public spdlog::custom_flag_formatter {
public:
    // Escapes quotes, backslashes and control characters, and copies other bytes unchanged, so
    // multi-byte UTF-8 text passes through whole.
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
        static constexpr char HEX[] = "0123456789abcdef";
        for (char c : std::string_view(msg.payload.data(), msg.payload.size())) {
            // Where char is signed, bytes from 0x80 up are negative and would pass the test for
            // control characters below; the unsigned copy prevents that.
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                dest.push_back('\\');
                dest.push_back(c);
            } else if (u < 0x20) {
                const char escaped[] = {'\\', 'u', '0', '0', HEX[u >> 4], HEX[u & 15]};
                dest.append(escaped, escaped + sizeof escaped);
            } else {
                dest.push_back(c);
            }
        }
    }
    // spdlog clones a formatter together with its custom flags, so the flag has to be able to make
    // another of itself.
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<JsonMessage>(); }
};

void SetUpLogging(const std::string& format, const std::string& level) {
    auto logger = spdlog::stdout_logger_mt("halvane-server");
    if (format == "json") {
        // UTC is required here because the pattern ends the time with a literal Z.
        auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::utc);
        // The flag is registered before the pattern is set, because set_pattern compiles the
        // pattern at once and looks up %j while doing so.
        formatter->add_flag<JsonMessage>('j').set_pattern(
            R"({"time":"%Y-%m-%dT%H:%M:%S.%fZ","level":"%l","pid":%P,"msg":"%j"})");
        logger->set_formatter(std::move(formatter));
    } else {
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v", spdlog::pattern_time_type::utc);
    }
    // from_str answers "off" for a name it does not know, which would silence the log; the check
    // on --log-level lets only known names get here.
    logger->set_level(spdlog::level::from_str(level));
    logger->flush_on(spdlog::level::info);
    // The free functions such as spdlog::info write to the default logger, so this has to happen
    // before the first of them is called.
    spdlog::set_default_logger(logger);
}

} // namespace

// Parses the flags, sets up logging, fills the server options, blocks the stop signals, and only
// then builds and starts the backend. The main thread afterwards does nothing but wait for a
// signal and stop the server.
int main(int argc, char** argv) {
    CLI::App app{"halvane-server: accounts, sessions and cloud functions of Halvane Heroes"};
    std::string db = "sqlite:halvane.db";
    std::string listen = "127.0.0.1:8080";
    std::string content = DefaultContentFolder();
    std::string appleKeys;
    std::string tlsCert, tlsKey;
    std::string sqliteSync = "FULL";
    // Read from a default-constructed options object, so --help shows the library's own default
    // and there is no second copy to keep in step.
    std::string appleAudience = server::AppleTokenOptions{}.audience;
    std::string logFormat = "text";
    std::string logLevel = "info";
    int threads = 64;
    std::size_t connections = 16;
    std::vector<std::string> trustedProxies;
    std::int64_t leaderboardPeriodSeconds = 0;
    app.add_option("--db", db, "sqlite:PATH or postgresql://...")->capture_default_str();
    app.add_option("--listen", listen, "HOST:PORT to serve (port 0 picks a free one)")->capture_default_str();
    app.add_option("--content", content, "folder of the server content (*.json)")->capture_default_str();
    app.add_option("--apple-keys", appleKeys, "JWK set file of Sign in with Apple (off when not given)");
    app.add_option("--apple-audience", appleAudience, "the app's bundle id Apple tokens must name")
        ->capture_default_str();
    app.add_option("--sqlite-sync", sqliteSync,
                   "SQLite commit durability: FULL survives a power cut, NORMAL only a crash of the process")
        ->check(CLI::IsMember({"FULL", "NORMAL"}, CLI::ignore_case))
        ->capture_default_str();
    auto* cert =
        app.add_option("--tls-cert", tlsCert, "PEM certificate (chain): serve HTTPS (needs --tls-key)");
    auto* key = app.add_option("--tls-key", tlsKey, "PEM private key of --tls-cert");
    // The dependency is set both ways, so a certificate without its key is refused just as a key
    // without its certificate is.
    cert->needs(key);
    key->needs(cert);
    app.add_option("--log-format", logFormat, "text or json")
        ->check(CLI::IsMember({"text", "json"}))
        ->capture_default_str();
    app.add_option("--log-level", logLevel, "trace, debug, info, warn, error")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}))
        ->capture_default_str();
    app.add_option("--threads", threads, "request threads (one per open keep-alive connection)")
        ->check(CLI::Range(1, 4096))
        ->capture_default_str();
    app.add_option("--db-connections", connections, "database connections of this process")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
    app.add_option("--trusted-proxy", trustedProxies,
                   "address of a proxy whose X-Forwarded-For names the client (repeatable); "
                   "from other peers the header is ignored");
    app.add_option(
           "--leaderboard-period-seconds", leaderboardPeriodSeconds,
           "leaderboard periods of this many seconds instead of the content's days (tests); 0: the content's")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{28} * 86'400))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& refused) {
        // --help answers 0; any refused flag exits 2, as a bad --listen does, apart from the 1 of
        // a start that failed.
        return app.exit(refused) == 0 ? 0 : 2;
    }

    // After parsing, because format and level come from the flags, and before the start, so that a
    // failed start is logged in the chosen format.
    SetUpLogging(logFormat, logLevel);
    server::ServerOptions options;
    options.databaseUrl = db;
    options.contentDir = content;
    options.appleKeysFile = appleKeys;
    options.apple.audience = appleAudience;
    options.http.threads = threads;
    options.http.trustedProxies = trustedProxies;
    options.http.tlsCertificateFile = tlsCert;
    options.http.tlsPrivateKeyFile = tlsKey;
    options.store.maxConnections = connections;
    options.leaderboardPeriodSeconds = leaderboardPeriodSeconds;
    // The check on --sqlite-sync ignores case but leaves the text as typed, so "normal" is turned
    // into "NORMAL" before it reaches the store.
    for (auto& c : sqliteSync)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    options.store.sqliteSynchronous = sqliteSync;
    if (!SplitListen(listen, options.http.host, options.http.port)) {
        std::cerr << "--listen: expected HOST:PORT, got " << listen << "\n";
        return 2;
    }

    // Signals are taken synchronously by this thread, so no handler runs inside a request.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask, so it has to be set before the backend starts any. A thread
    // without it could receive SIGTERM with its default action, which ends the process without
    // Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed raises SIGPIPE, which by default ends the
    // process; ignored, the write just fails with an error.
    std::signal(SIGPIPE, SIG_IGN);

    server::Server backend(options);
    try {
        backend.Start();
    } catch (const std::exception& failure) {
        spdlog::critical("cannot start: {}", failure.what());
        return 1;
    }
    // Tools that start the server on port 0 read the chosen port from this line.
    std::cout << "halvane-server listening on port " << backend.port() << std::endl;

    int received = 0;
    // A blocked signal stays pending, so one that arrives while the server is still starting is
    // picked up here and still leads to an orderly stop.
    sigwait(&stopSignals, &received);
    spdlog::info("signal {}: finishing the requests in flight", received);
    backend.Stop();
    spdlog::info("stopped");
    return 0;
}
