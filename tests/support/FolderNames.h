#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// The names of what `folder` holds, sorted: what a test compares with the files it expects.
std::vector<std::string> FolderNames(const std::filesystem::path& folder);

} // namespace support
