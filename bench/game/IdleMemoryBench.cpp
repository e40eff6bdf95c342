// bench_halvane_idle_memory: the peak resident memory of the game idling on its login screen,
// headless and (when Xvfb is installed) in a real window on a virtual display. The game runs as
// a child process with a throwaway data folder, so its embedded backend starts fresh.
//
//   bench_halvane_idle_memory [--smoke]
//
// --smoke only reaches the login screen in each mode. The exit status is 1 when a run failed.

#include "support/TempFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
    bool ok = false;
    long peakKiB = 0;
    double seconds = 0;
};

Run RunGame(const std::vector<std::string>& args, const std::string& display) {
    const support::TempFolder dataFolder("halvane-idle");
    if (!dataFolder) {
        std::perror("mkdtemp");
        return {};
    }
    std::fflush(stdout);
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", dataFolder.path.c_str(), 1);
        if (display.empty()) {
            unsetenv("DISPLAY");
        } else {
            setenv("DISPLAY", display.c_str(), 1);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::perror("execv");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKiB = usage.ru_maxrss;
    return run;
}

std::string FindXvfb() {
    for (const char* candidate : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (access(candidate, X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

bool Report(const char* mode, const Run& run) {
    if (!run.ok) {
        std::printf("%-10s  failed (the game did not reach and hold the login screen)\n", mode);
        return false;
    }
    std::printf("%-10s  peak RSS %7.1f MiB   (%.1f s)\n", mode, run.peakKiB / 1024.0, run.seconds);
    return true;
}

// A virtual display on a free number (Xvfb picks it and writes it to a pipe); the display's
// name, empty when it did not start.
std::string StartXvfb(const std::string& xvfb, pid_t& server) {
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    std::fflush(stdout);
    server = fork();
    if (server == 0) {
        close(ends[0]);
        const std::string fd = std::to_string(ends[1]);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    std::string number;
    char c = 0;
    while (read(ends[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ends[0]);
    return number.empty() ? std::string() : ":" + number;
}

} // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::string(argv[1]) == "--smoke";
    const std::string game = HALVANE_GAME;
    const std::string script = smoke ? HALVANE_LOGIN_SCRIPT : HALVANE_IDLE_SCRIPT;
    std::printf(smoke ? "halvane reaching the login screen\n"
                      : "halvane idling on the login screen for 10 s of game time\n");
    bool ok = Report("headless", RunGame({game, "--headless", "--script", script}, ""));

    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        std::printf("%-10s  skipped (no Xvfb)\n", "window");
        return ok ? 0 : 1;
    }
    pid_t server = -1;
    const std::string display = StartXvfb(xvfb, server);
    if (display.empty()) {
        std::printf("%-10s  failed (Xvfb did not start)\n", "window");
        ok = false;
    } else {
        ok = Report("window", RunGame({game, "--script", script}, display)) && ok;
    }
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    return ok ? 0 : 1;
}
