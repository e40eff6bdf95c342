/*
 * Lists a folder's direct entries, sorted because directory iteration has no fixed order; a folder
 * that cannot be opened throws.
 */
#include "tests/support/FolderNames.h"

#include <algorithm>

namespace support {

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace support
