#pragma once

#include <filesystem>

namespace sim {

// A copy of the server content `content` in `folder` whose new player starts with coins and gems
// enough to buy any team; an empty path when it could not be made.
std::filesystem::path RichNewPlayerContent(const std::filesystem::path& content,
                                           const std::filesystem::path& folder);

} // namespace sim
