/*
 * Answers where the program keeps its data, which language the system uses and which identifier
 * this device has. The identifier is read from a file in the data folder, or made and stored there
 * when none is found, then cached with the folder it belongs to. One mutex guards the cache and
 * the folder override.
 */
#include "game/shell/services/ApplicationSettings.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/random.h>
#include <unistd.h>

namespace {

std::mutex s_Mutex;
std::string s_DataFolderOverride;
std::string s_DeviceId;
std::string s_DeviceIdFolder; // the folder s_DeviceId was read from or written to

const char* LocaleValue() {
    // The first non-empty variable wins, in the POSIX order of precedence: LC_ALL=en_US with
    // LANG=it_IT gives English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return "";
}

// "it", "it_IT.UTF-8", "it_CH@euro" are Italian; "C", "en_US", "ita" (not a POSIX form) are not.
bool IsItalian(const std::string& locale) {
    // With position 0, rfind tests the prefix only. The size check comes first, so a bare "it" is
    // settled without looking at a third character.
    return locale.rfind("it", 0) == 0 && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' ||
                                          locale[2] == '@');
}

std::string NewRandomId() {
    unsigned char bytes[16];
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        // getrandom may return fewer bytes than asked for, or -1 when interrupted, so the loop
        // asks again for the rest.
        const ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (n > 0) {
            filled += static_cast<std::size_t>(n);
        }
    }
    // The layout of a version-4 UUID, the form device identifiers usually take.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    // Fixes the top two bits as 10 and keeps the other six random: 0xff becomes 0xbf.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    // 32 hex digits, 4 hyphens and the terminator.
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0], bytes[1],
                  bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// A missing file and a blank first line both give an empty string, which DeviceId takes as "no
// identifier yet".
std::string ReadStoredId(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.pop_back();
    }
    return line;
}

// Written to a private temporary file and renamed over the old one, so a crash never leaves a
// half-written identifier that would lose the guest account.
bool StoreId(const std::filesystem::path& folder, const std::string& id) {
    std::error_code ec;
    // The error is not looked at here: if the folder cannot be made, the open below fails and
    // reports it.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path tmp = folder / "device-id.tmp";
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // replaces the old file in one step. Mode 0600 keeps it to the owner.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::string content = id + "\n";
    // A short write counts as failure, and fsync comes before the rename so that the final name
    // does not point at data still unwritten.
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()) &&
                         ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(tmp.c_str(), (folder / "device-id").c_str()) != 0) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace

std::string ApplicationSettings::ApplicationLanguage() { return IsItalian(LocaleValue()) ? "IT" : "EN"; }

std::string ApplicationSettings::SystemLanguageCode() { return IsItalian(LocaleValue()) ? "it" : "en"; }

void ApplicationSettings::SetDataFolderForTesting(const std::string& folder) {
    std::lock_guard lock(s_Mutex);
    s_DataFolderOverride = folder;
}

std::string ApplicationSettings::DataFolder() {
    {
        std::lock_guard lock(s_Mutex);
        if (!s_DataFolderOverride.empty()) {
            return s_DataFolderOverride;
        }
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path is accepted: /data gives /data/halvane, while a relative value falls
    // through to HOME.
    if (xdg != nullptr && xdg[0] == '/') {
        return (std::filesystem::path(xdg) / "halvane").string();
    }
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home != nullptr && home[0] != '\0' ? home : "/tmp") / ".local/share/halvane")
        .string();
}

std::string ApplicationSettings::DeviceId() {
    // DataFolder locks the same mutex, which is not recursive, so it must be called before the
    // lock below is taken.
    const std::string folder = DataFolder();
    std::lock_guard lock(s_Mutex);
    // The folder is compared too, so a changed override leads to a fresh read instead of the other
    // folder's identifier.
    if (!s_DeviceId.empty() && s_DeviceIdFolder == folder) {
        return s_DeviceId;
    }
    std::string id = ReadStoredId(std::filesystem::path(folder) / "device-id");
    if (id.empty()) {
        id = NewRandomId();
        if (!StoreId(folder, id)) {
            engine::LogWarning("Could not store the device identifier in " + folder +
                               "; the guest account of this run will not be found again after a restart. "
                               "Check that the folder is writable.");
        }
    }
    // Cached even when storing failed, so later calls for the same folder in this run get the same
    // identifier.
    s_DeviceId = id;
    s_DeviceIdFolder = folder;
    return id;
}
