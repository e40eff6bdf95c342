/*
 * Turns the asset paths used by the game into files on disk. Resolve normalises a path and refuses
 * one that climbs out, then looks in the content root's "resources" folder and after that in the
 * folder of generated assets; LoadText reads the file it picks. The content root is searched for
 * once and kept in process-wide variables, so a changed HALVANE_CONTENT counts only after
 * ResetContentRoot, while the generated folder is worked out again whenever a lookup gets that
 * far.
 */
#include "engine/io/Resources.h"

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Unset and empty differ: an empty path given to SetContentRoot still counts as an override and
// stops the search.
std::optional<fs::path> overrideRoot;
std::optional<fs::path> foundRoot;

bool HoldsResources(const fs::path& root) {
    std::error_code ec;
    // The error_code overload makes a folder that cannot be examined count as absent instead of
    // throwing.
    return !root.empty() && fs::is_directory(root / "resources", ec);
}

fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path FindContentRoot() {
    if (const char* env = std::getenv("HALVANE_CONTENT"); env && *env) {
        if (HoldsResources(env)) {
            return env;
        }
        LogWarning(std::string("HALVANE_CONTENT=") + env + " has no resources folder; looking elsewhere");
    }
    fs::path dir = ExecutableFolder();
    // For a program in /usr/bin, the first round tries /usr/bin/content and
    // /usr/bin/share/halvane/content; the second tries the same two under /usr and so finds an
    // install in /usr/share/halvane/content.
    for (int up = 0; up <= 4 && !dir.empty(); ++up) {
        for (const fs::path& candidate : {dir / "content", dir / "share" / "halvane" / "content"}) {
            if (HoldsResources(candidate)) {
                return candidate;
            }
        }
        // The parent of "/" is "/" itself, so going on would only test the same folders again.
        if (dir == dir.parent_path()) {
            break;
        }
        dir = dir.parent_path();
    }
#ifdef HALVANE_SOURCE_CONTENT
    if (HoldsResources(HALVANE_SOURCE_CONTENT)) {
        return HALVANE_SOURCE_CONTENT;
    }
#endif
    return {};
}

bool IsSafeRelative(const fs::path& p) {
    if (p.empty() || p.is_absolute()) {
        return false;
    }
    // Expects a normalised path: "a/../b" arrives as "b" and passes, while "../b" keeps its ".."
    // and fails.
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

// Assets the build renders itself (music, sound) live in the build tree, not in content/.
fs::path GeneratedResources() {
    if (const char* env = std::getenv("HALVANE_GENERATED_RESOURCES"); env && *env) {
        return env;
    }
#ifdef HALVANE_GENERATED_RESOURCES
    return HALVANE_GENERATED_RESOURCES;
#else
    return {};
#endif
}

std::optional<fs::path> ResolveIn(const fs::path& folder, const fs::path& relative,
                                  const std::vector<std::string>& preferredExtensions) {
    const fs::path wanted = folder / relative;
    std::error_code ec;
    if (fs::is_regular_file(wanted, ec)) {
        return wanted;
    }
    const fs::path name = wanted.filename();
    std::vector<fs::path> candidates;
    // If the parent folder does not exist, the iterator starts at its end and no candidates are
    // gathered.
    for (const auto& entry : fs::directory_iterator(wanted.parent_path(), ec)) {
        if (entry.path().stem() == name && entry.path().has_extension() && entry.is_regular_file(ec)) {
            candidates.push_back(entry.path());
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // The list only ranks the candidates: with {".svg", ".png"} and just a .jpg on disk, the .jpg
    // is still returned below.
    for (const std::string& ext : preferredExtensions) {
        const std::string dotted = ext.starts_with('.') ? ext : "." + ext;
        auto it = std::find_if(candidates.begin(), candidates.end(),
                               [&](const fs::path& c) { return c.extension() == dotted; });
        if (it != candidates.end()) {
            return *it;
        }
    }
    // Directory order is unspecified, so the smallest path is taken to get the same file on each
    // run.
    return *std::min_element(candidates.begin(), candidates.end());
}

} // namespace

void Resources::SetContentRoot(fs::path contentRoot) {
    overrideRoot = std::move(contentRoot);
}

void Resources::ResetContentRoot() {
    overrideRoot.reset();
    foundRoot.reset();
}

fs::path Resources::ContentRoot() {
    if (overrideRoot) {
        return *overrideRoot;
    }
    if (!foundRoot) {
        // Even an empty result is stored, so a failed search and its warning are not repeated for
        // each lookup.
        foundRoot = FindContentRoot();
        if (foundRoot->empty()) {
            LogWarning(
                "No content folder found beside the program or in its checkout; resources will be missing "
                "(set HALVANE_CONTENT to the content folder)");
        }
    }
    return *foundRoot;
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           const std::vector<std::string>& preferredExtensions) {
    const fs::path relative = fs::path(path).lexically_normal();
    if (!IsSafeRelative(relative) || !relative.has_filename()) {
        LogWarning("Resources: refused the path '" + std::string(path) +
                   "' (it must stay inside the resources)");
        return std::nullopt;
    }
    if (const fs::path root = ContentRoot(); !root.empty()) {
        if (auto found = ResolveIn(root / "resources", relative, preferredExtensions)) {
            return found;
        }
    }
    if (const fs::path generated = GeneratedResources(); !generated.empty()) {
        return ResolveIn(generated, relative, preferredExtensions);
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path,
                                               const std::vector<std::string>& preferredExtensions) {
    const std::optional<fs::path> file = Resolve(path, preferredExtensions);
    if (!file) {
        LogWarning("Resources: nothing found for '" + std::string(path) + "'");
        return std::nullopt;
    }
    return ReadWholeFile(*file);
}

} // namespace engine
