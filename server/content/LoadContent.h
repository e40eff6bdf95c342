#pragma once

#include "server/content/Content.h"

#include <filesystem>

namespace server {

// Reads and checks every file of the content folder; throws ContentError naming the file and the
// field of the first problem found.
Content LoadContent(const std::filesystem::path& dir);

} // namespace server
