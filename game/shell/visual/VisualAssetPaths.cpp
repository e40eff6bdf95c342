/*
 * Finds the file behind a picture reference. Resolve hands ordinary paths to the engine's
 * resources and handles "twemoji/" codes itself, trying the folders from TwemojiFolders in order
 * until one holds the file. That list is rebuilt for each such code, so the environment variable
 * is read again each time.
 */
#include "game/shell/visual/VisualAssetPaths.h"

#include "engine/io/Resources.h"

#include <cstdlib>

namespace fs = std::filesystem;

std::vector<fs::path> VisualAssetPaths::TwemojiFolders() {
    std::vector<fs::path> folders;
    if (const char* env = std::getenv("HALVANE_TWEMOJI"); env != nullptr && *env != '\0') {
        folders.emplace_back(env);
    }
    const fs::path content = engine::Resources::ContentRoot();
    // Joining onto an empty root would give relative paths, searched from the working directory.
    if (!content.empty()) {
        folders.push_back(content.parent_path() / "node_modules" / "@twemoji" / "svg");
        folders.push_back(content / "twemoji");
    }
#ifdef HALVANE_VISUAL_SOURCE_DIR
    folders.push_back(fs::path(HALVANE_VISUAL_SOURCE_DIR) / "node_modules" / "@twemoji" / "svg");
#endif
    return folders;
}

std::optional<fs::path> VisualAssetPaths::Resolve(std::string_view reference) {
    if (reference.empty()) {
        return std::nullopt;
    }
    if (!reference.starts_with(TWEMOJI_PREFIX)) {
        return engine::Resources::Resolve(reference, {".svg", ".png"});
    }
    const std::string_view code = reference.substr(TWEMOJI_PREFIX.size());
    // A code is hex digits joined by "-"; anything else could climb out of the package folder.
    if (code.empty() || code.find_first_not_of("0123456789abcdef-") != std::string_view::npos) {
        return std::nullopt;
    }
    for (const fs::path& folder : TwemojiFolders()) {
        fs::path file = folder / (std::string(code) + ".svg");
        // With an error code, a folder that cannot be read counts as a miss and the search goes
        // on, instead of throwing.
        std::error_code error;
        if (fs::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}
