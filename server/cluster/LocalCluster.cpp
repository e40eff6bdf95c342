/*
 * Starts the cluster script as a child process and learns ports, process ids and the database
 * address from the "cluster:" lines it prints. The constructor reads the pipe itself until the
 * script says ready, fails or runs out of time; after that a thread takes over the pipe and only
 * collects text. The text is therefore shared under outputMutex, while what ReadLine parses is
 * written before the thread exists. Later commands run the same script again with the folder found
 * in the database line. The destructor ends the script first and the reading thread last.
 */
#include "server/cluster/LocalCluster.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// The parent gets the child's pid, or -1 when fork fails; only the child goes past this check, and
// it never returns.
pid_t Spawn(const std::vector<std::string>& args, int outFd) {
    const pid_t child = fork();
    if (child != 0)
        return child;
    // Its own process group, so a cluster left behind can be stopped as a whole.
    setpgid(0, 0);
    // A negative outFd leaves the child writing to this process's own output, as RunScript wants.
    if (outFd >= 0) {
        dup2(outFd, STDOUT_FILENO);
        dup2(outFd, STDERR_FILENO);
        close(outFd);
    }
    // execv needs a list ended by a null pointer. The pointers borrow from args, which stays alive
    // until the call, and argv[0] must be a path because PATH is not searched.
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv failed. _exit skips the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
}

// Waits for the child up to limit; true with its status when it ended.
bool WaitFor(pid_t child, std::chrono::milliseconds limit, int& status) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        // WNOHANG returns 0 while the child still runs. A match also reaps the child, so its pid
        // must not be signalled afterwards.
        if (waitpid(child, &status, WNOHANG) == child)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

} // namespace

LocalCluster::LocalCluster(LocalClusterOptions options) : options(std::move(options)) {
    int out[2];
    if (pipe(out) != 0) {
        whyNot = "no pipe";
        return;
    }
    // The members are read through this-> because the parameter of the same name has been moved
    // from.
    pid = Spawn({"/bin/bash", this->options.script, "--instances", std::to_string(this->options.instances),
                 "--server", this->options.serverBinary, "--content", this->options.contentDir},
                out[1]);
    // While the parent held the write end too, read would never report the end of the output after
    // the script exits.
    close(out[1]);
    const int fd = out[0];
    const auto until = Clock::now() + this->options.startLimit;
    std::string pending;
    bool open = true;
    while (!ready && open && Clock::now() < until) {
        pollfd wait{fd, POLLIN, 0};
        // The short timeout lets the loop look at the deadline again even when the script prints
        // nothing.
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[1024];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            open = false;
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        // A read can stop in the middle of a line: "cluster: rea" stays in pending until "dy\n"
        // arrives, and only then does ReadLine see "cluster: ready".
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            ReadLine(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    if (!ready) {
        int status = 0;
        // Only a closed pipe suggests that the script is ending. Once it is reaped, pid becomes -1
        // so the destructor does not signal a number that may belong to another process; after a
        // timeout pid is kept, so the destructor still stops the script.
        if (!open && WaitFor(pid, std::chrono::seconds(5), status)) {
            pid = -1;
            unavailable = WIFEXITED(status) && WEXITSTATUS(status) == 3;
        }
        std::lock_guard lock(outputMutex);
        whyNot = open ? "the cluster did not start in time:\n" + output : "the cluster did not start:\n" + output;
    }
    // The rest of the output is kept, and read so the script never blocks on a full pipe.
    // A process the script left behind may hold the pipe open: the reader stops when told.
    drain = std::thread([this, fd] {
        // The thread owns fd from here and closes it. It wakes at least every 100 ms to see
        // stopDraining.
        char buffer[4096];
        while (!stopDraining) {
            pollfd wait{fd, POLLIN, 0};
            if (poll(&wait, 1, 100) <= 0)
                continue;
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            std::lock_guard lock(outputMutex);
            output.append(buffer, static_cast<std::size_t>(got));
        }
        close(fd);
    });
}

// Keeps each line for Output, then acts on those whose first word is "cluster:". Values are taken
// by position, so in "cluster: instance 0 pid 4711 port 9001" the words before the two numbers are
// skipped unchecked.
void LocalCluster::ReadLine(const std::string& line) {
    {
        std::lock_guard lock(outputMutex);
        output += line + "\n";
    }
    std::istringstream words(line);
    std::string prefix, what;
    words >> prefix >> what;
    if (prefix != "cluster:")
        return;
    if (what == "instance") {
        std::string index, pidWord, portWord;
        pid_t instance = 0;
        int port = 0;
        words >> index >> pidWord >> instance >> portWord >> port;
        instancePids.push_back(instance);
        instancePorts.push_back(port);
    } else if (what == "database") {
        words >> databaseUrl;
        // The folder is the text between "host=" and the next "&", or the end:
        // "host=/tmp/c1&user=x" gives "/tmp/c1".
        const auto host = databaseUrl.find("host=");
        if (host != std::string::npos)
            dir = databaseUrl.substr(host + 5, databaseUrl.find('&', host) - host - 5);
    } else if (what == "front") {
        std::string url;
        words >> url;
        frontPort = std::stoi(url.substr(url.rfind(':') + 1));
    } else if (what == "ready") {
        ready = true;
    }
}

// Needs the folder from the database line, so it fails before that line was read. A command that
// takes over 60 seconds is killed and reaped, and counts as failed.
bool LocalCluster::RunScript(const std::string& command) {
    if (dir.empty())
        return false;
    const pid_t child = Spawn({"/bin/bash", options.script, command, "--dir", dir}, -1);
    int status = 0;
    if (!WaitFor(child, std::chrono::seconds(60), status)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string LocalCluster::Output() {
    std::lock_guard lock(outputMutex);
    return output;
}

// The reading thread keeps emptying the pipe while the script cleans up; stopping it earlier could
// leave the script blocked on a full pipe.
LocalCluster::~LocalCluster() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        int status = 0;
        if (!WaitFor(pid, std::chrono::seconds(90), status)) {
            // The script could not clean up in time: stop what it started and remove its folder.
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            for (pid_t instance : instancePids)
                kill(instance, SIGKILL);
            // PgBouncer's processes are daemons of their own sessions, out of the script's group.
            std::error_code unreadable;
            // With an error code, a folder that cannot be read gives an empty loop instead of an
            // exception out of the destructor.
            for (const auto& entry : std::filesystem::directory_iterator(dir, unreadable)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("pgbouncer-", 0) != 0 || entry.path().extension() != ".pid")
                    continue;
                std::ifstream pidFile(entry.path());
                pid_t bouncer = 0;
                // For kill, 0 or a negative number means a whole group of processes, so only a
                // positive pid is used.
                if (pidFile >> bouncer && bouncer > 0)
                    kill(bouncer, SIGTERM);
            }
            // Comes before the folder is removed, because the script is told to work on that
            // folder.
            StopPostgres();
            std::error_code ignored;
            if (!dir.empty())
                std::filesystem::remove_all(dir, ignored);
        }
    }
    stopDraining = true;
    if (drain.joinable())
        drain.join();
}

} // namespace server
