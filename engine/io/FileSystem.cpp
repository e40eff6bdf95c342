/*
 * Finds the data folder, creates folders, and reads, replaces or renames whole files. Failures to
 * create, write or rename are logged with the errno text and answered with false or an empty
 * optional, so callers choose how to go on. WriteFileAtomically ties the helpers together: it
 * makes the folder, fills a temporary file, renames it into place and syncs the folder.
 */
#include "engine/io/FileSystem.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// A write may take fewer bytes than asked: if 10 are given and 4 are taken, the view shrinks to
// the last 6 and the loop goes on. A call interrupted by a signal is repeated with the same bytes.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename changes the folder's own entries, so the folder needs its own fsync for the new name to
// last through a power cut. This is best effort: errors are not reported.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

fs::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG base directory specification asks, and
    // HOME is tried next.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "halvane";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return fs::path(home) / ".local" / "share" / "halvane";
    }
    LogWarning("Neither XDG_DATA_HOME nor HOME is set; keeping the game's data in ./halvane-data");
    return fs::path("halvane-data");
}

bool EnsureFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        return true;
    }
    // Parents come first, since mkdir makes one level only: for a/b/c with just a present, b is
    // made and then c.
    if (folder.has_parent_path() && !EnsureFolder(folder.parent_path())) {
        return false;
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        LogWarning("Cannot create the folder " + folder.string() + ": " + ErrnoText());
        return false;
    }
    return true;
}

bool EnsurePrivateFolder(const fs::path& folder) {
    if (!EnsureFolder(folder)) {
        return false;
    }
    if (::chmod(folder.c_str(), 0700) != 0) {
        LogWarning("Cannot make the folder " + folder.string() + " private: " + ErrnoText());
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
}

bool WriteFileAtomically(const fs::path& file, std::string_view data, mode_t mode) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!EnsureFolder(folder)) {
        return false;
    }
    // The temporary sits in the target's folder because rename cannot cross filesystems;
    // settings.json written by pid 42 goes through .settings.json.tmp-42.
    const fs::path temp = folder / ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()));
    ::unlink(temp.c_str()); // a leftover of a crashed run with the same pid
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        LogWarning("Cannot write " + file.string() + ": " + ErrnoText());
        return false;
    }
    // The umask may have taken bits away from mode; the file must end up with exactly mode.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    // The errno text is taken before close, which may overwrite errno.
    const std::string failure = ok ? std::string() : ErrnoText();
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        LogWarning("Cannot replace " + file.string() + ": " + ErrnoText());
        ::unlink(temp.c_str());
        return false;
    }
    if (!ok) {
        LogWarning("Cannot write " + file.string() + ": " + (failure.empty() ? ErrnoText() : failure));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<fs::path> SetFileAside(const fs::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path aside = file;
    aside += std::string(".corrupt-") + stamp;
    // The stamp counts whole seconds, so a second copy set aside within the same second gets the
    // suffix -2, the next one -3.
    for (int n = 2; fs::exists(aside); ++n) {
        aside = file;
        aside += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        LogWarning("Cannot set aside " + file.string() + ": " + ErrnoText());
        return std::nullopt;
    }
    return aside;
}

} // namespace engine
