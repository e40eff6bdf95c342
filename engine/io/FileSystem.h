#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// Where the game keeps what it writes: $XDG_DATA_HOME/halvane when XDG_DATA_HOME is an absolute
// path, else ~/.local/share/halvane. Not created here.
std::filesystem::path DefaultDataFolder();

// Creates the folder (and its parents) when missing; a folder this call creates is readable
// only by the user. Answers false (and logs) when it cannot be made.
bool EnsureFolder(const std::filesystem::path& folder);
// Like EnsureFolder, and then makes the folder itself 0700 even when it existed before.
bool EnsurePrivateFolder(const std::filesystem::path& folder);

// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Replaces file with data so that a reader (or the next run, after a crash or power cut) sees
// either the old content or the new one, never a mix: a temporary file beside it is written and
// flushed to disk, renamed over the file, and the folder is flushed. The file gets `mode`
// (the temporary is created with it, so a private file is never readable by others even
// briefly). Answers false (and logs) on failure, leaving the old file as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view data, mode_t mode = 0644);

// Renames a file that cannot be read as what it should be to "<name>.corrupt-<UTC time>" beside
// it, so it is kept for inspection and the next write starts a fresh one. Answers the new path,
// or nothing when the rename failed.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file);

} // namespace engine
