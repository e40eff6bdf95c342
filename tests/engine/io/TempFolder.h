/*
 * Creates a uniquely named folder on construction and deletes it on destruction, with a sorted
 * listing of its direct entries in between.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "halvane-io-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp replaces the X characters in place, so it needs a writable buffer ending in a
        // null character.
        buffer.push_back('\0');
        path = ::mkdtemp(buffer.data());
    }
    ~TempFolder() {
        // With an error code, remove_all reports failure without throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::vector<std::string> Names(const std::filesystem::path& sub = {}) const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path / sub)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path path;
};
