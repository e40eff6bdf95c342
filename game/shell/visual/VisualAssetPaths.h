#pragma once
// Turns a picture reference of the visual tables into a file, for the front end that draws it.
//
//   auto file = VisualAssetPaths::Resolve("twemoji/1f426");   // .../@twemoji/svg/1f426.svg
//   auto frame = VisualAssetPaths::Resolve("Pictures/Board/Frame");   // content/resources/...
//
// Answers none for an empty reference or a file that is not there (the art package is installed
// by scripts/setup and may be missing on a bare checkout); callers then draw nothing.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

class VisualAssetPaths {
public:
    static constexpr std::string_view TWEMOJI_PREFIX = "twemoji/";

    static std::optional<std::filesystem::path> Resolve(std::string_view reference);

    // The folders searched for @twemoji/svg, in order: $HALVANE_TWEMOJI, node_modules beside the
    // content folder (the checkout or an install), the checkout the program was built from.
    static std::vector<std::filesystem::path> TwemojiFolders();
};
