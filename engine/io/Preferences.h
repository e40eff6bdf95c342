#pragma once

#include "engine/io/FileSystem.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The device's key-value preferences: text, 32-bit integer and 32-bit float values under text
// keys, kept in one JSON file ("preferences.json" in the data folder) that survives restarts.
//
//   engine::Preferences prefs;                       // DefaultDataFolder()
//   engine::Preferences prefs(testFolder);           // tests
//   prefs.SetInt("GameStarted", 3);                  // written to disk before it returns
//   prefs.GetInt("Missing") == Preferences::ABSENT_INT
//
// Absent values: "" for text, ABSENT_INT (the smallest int32) and ABSENT_FLOAT (the most negative
// finite float). A key read as another kind than it was written answers the absent value of the
// kind asked for. Every change is saved at once with WriteFileAtomically, so a crash never leaves
// a half-written file; a save that fails is logged and the value stays in memory for this run.
// A file that cannot be read as preferences is set aside (SetFileAside) and the store starts
// empty, never failing. Not for secrets: those go to ProtectedStore. Main thread only.
class Preferences {
public:
    static constexpr std::int32_t ABSENT_INT = std::numeric_limits<std::int32_t>::min();
    static constexpr float ABSENT_FLOAT = -std::numeric_limits<float>::max();

    explicit Preferences(std::filesystem::path folder = DefaultDataFolder(),
                         std::string fileName = "preferences.json");

    std::string GetString(std::string_view key) const;
    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;

    // Answer whether the value reached the disk.
    bool SetString(std::string_view key, std::string value);
    bool SetInt(std::string_view key, std::int32_t value);
    // A non-finite value is refused (JSON cannot hold it) and logged; the key keeps its value.
    bool SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    // Answers whether the key existed.
    bool DeleteKey(std::string_view key);

    const std::filesystem::path& file() const { return path; }
    // Where a corrupt file found at start was moved; empty when there was none.
    const std::filesystem::path& setAsideFile() const { return setAside; }

private:
    using Value = std::variant<std::string, std::int32_t, float>;
    bool Set(std::string_view key, Value value);
    void Load();
    bool Save() const;

    std::filesystem::path path;
    std::filesystem::path setAside;
    std::map<std::string, Value, std::less<>> values;
};

} // namespace engine
