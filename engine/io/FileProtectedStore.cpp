/*
 * Keeps string pairs in memory and mirrors them to one private JSON file. The constructor loads
 * the file once; after that Get reads only the map, while Set and Remove change the map first and
 * then rewrite the whole file.
 */
#include "engine/io/FileProtectedStore.h"

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace engine {

namespace {
constexpr mode_t PRIVATE_FILE = 0600;
} // namespace

FileProtectedStore::FileProtectedStore(const std::filesystem::path& dataFolder)
    : folder(dataFolder / "protected"), path(folder / "credentials.json") {
    Load();
}

void FileProtectedStore::Load() {
    struct stat info {};
    // A failed stat, as on a first run with no file, leaves the store empty and creates nothing on
    // disk.
    if (::stat(path.c_str(), &info) != 0) {
        return;
    }
    if ((info.st_mode & 077) != 0) {
        LogWarning("The credentials file " + path.string() + " was readable by others; it is made private");
        ::chmod(path.c_str(), PRIVATE_FILE);
    }
    EnsurePrivateFolder(folder);
    const std::optional<std::string> text = ReadWholeFile(path);
    // With exceptions turned off, bad JSON yields a discarded value, which like the null used for
    // an unreadable file is no object, so both end in the branch below.
    const nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        SetFileAside(path);
        LogWarning("The credentials file " + path.string() +
                   " is not readable; stored credentials are forgotten");
        return;
    }
    for (const auto& [key, v] : doc.items()) {
        if (v.is_string()) {
            values[key] = v.get<std::string>();
        }
    }
}

bool FileProtectedStore::Save() const {
    if (!EnsurePrivateFolder(folder)) {
        return false;
    }
    // The replace handler swaps invalid UTF-8 for U+FFFD; the default strict one would throw from
    // dump.
    return WriteFileAtomically(
        path, nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
        PRIVATE_FILE);
}

std::optional<std::string> FileProtectedStore::Get(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool FileProtectedStore::Set(std::string_view key, std::string_view value) {
    auto it = values.find(key);
    if (it != values.end() && it->second == value) {
        return true;
    }
    values[std::string(key)] = std::string(value);
    return Save();
}

bool FileProtectedStore::Remove(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) {
        return false;
    }
    values.erase(it);
    Save();
    return true;
}

} // namespace engine
