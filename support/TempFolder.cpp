/*
 * Makes a uniquely named folder under a chosen root and removes it on destruction. A failure to
 * make it shows as an empty path; a failure to remove it is ignored.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace support {
namespace {

std::filesystem::path MakeFolder(const std::filesystem::path& root, const std::string& prefix) {
    const std::string pattern = (root / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    return made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

} // namespace

TempFolder::TempFolder(const std::string& prefix, Place place) : path(MakeFolder(Root(place), prefix)) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path.empty()) {
        std::filesystem::remove_all(path, ignored);
    }
}

std::filesystem::path TempFolder::Root(Place place) {
    std::error_code ignored;
    // A set TMPDIR wins over shared memory, so the caller's choice of place holds for both kinds.
    if (place == Place::Memory && std::getenv("TMPDIR") == nullptr &&
        std::filesystem::is_directory("/dev/shm", ignored)) {
        return "/dev/shm";
    }
    std::filesystem::path system = std::filesystem::temp_directory_path(ignored);
    return ignored ? std::filesystem::path("/tmp") : system;
}

} // namespace support
