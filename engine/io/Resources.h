#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Design assets by the paths the game writes ("Data/Text/LocalizedTexts",
// "GoogleMobileAdConfig/GoogleMobileAdConfig"): a path names a file under
// <content root>/resources/ with or without its extension.
//
//   auto csv = engine::Resources::LoadText("Data/Text/LocalizedTexts");   // .csv, .txt, ...
//   auto svg = engine::Resources::Resolve("Heroes/corvo", {".svg", ".png"});
//
// The content root is, in this order: the one given to SetContentRoot (tests); $HALVANE_CONTENT;
// a "content" folder holding "resources" beside the executable or up to four folders above it
// (an install, or the build tree inside the checkout); the checkout the program was built from.
// A path not found there is looked up in the resources the build renders itself (music and
// sound; $HALVANE_GENERATED_RESOURCES overrides where). Paths that leave the resources folder
// (absolute, or with "..") are refused and logged.
class Resources {
public:
    static void SetContentRoot(std::filesystem::path contentRoot);
    // Forget SetContentRoot and the root found, so the next call searches again.
    static void ResetContentRoot();
    // The folder holding "resources" (and "server"); empty when none was found.
    static std::filesystem::path ContentRoot();

    // The file the path names: the exact file when it exists, else one whose name is the last
    // part of the path plus one extension ("Config" names Config.json, not Config.v2.json). Among several, the first of preferredExtensions
    // that exists wins, else the alphabetically first.
    static std::optional<std::filesystem::path>
    Resolve(std::string_view path, const std::vector<std::string>& preferredExtensions = {});
    static std::optional<std::string> LoadText(std::string_view path,
                                               const std::vector<std::string>& preferredExtensions = {});
};

} // namespace engine
