#include "game/screens/ratethisapp/StorePageOpener.h"

#include "engine/core/Log.h"

#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

StorePageOpener::Opener& CurrentOpener() {
    static StorePageOpener::Opener opener;
    return opener;
}

} // namespace

bool StorePageOpener::Open() {
    const std::string url(STORE_PAGE_URL);
    const Opener& opener = CurrentOpener();
    return opener ? opener(url) : OpenWithDesktop(url);
}

void StorePageOpener::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

bool StorePageOpener::OpenWithDesktop(const std::string& url) {
    // The opener hands whatever it gets to the program that claims it (a file, a scheme): only
    // a web page goes, and never something that could read as an option.
    if (url.rfind("https://", 0) != 0) {
        engine::LogWarning("Store page: '" + url + "' is not an https address; not opened.");
        return false;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The opener's chatter stays out of the game's output, and it never reads the game's input.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        engine::LogWarning(std::string("Store page: the desktop's opener (xdg-open) could not start: ") +
                           std::strerror(failed));
        return false;
    }
    // Reaped when it ends, so no finished opener lingers for the rest of the run.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
