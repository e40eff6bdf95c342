/*
 * Holds typed preferences in a map of variants and mirrors it to a JSON file in which each value
 * is an object with one member naming its kind. Loading happens once, in the constructor; the
 * getters then read the map only. The typed setters go through Set, which changes the map and
 * saves the whole file on the caller's thread, and DeleteKey saves the same way.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

namespace {

// {"format": 1, "values": {"Email": {"text": "a@b.c"}, "GameStarted": {"int": 2}, "GameTimeScale": {"float":
// 2}}}
constexpr int FORMAT = 1;

// The kind is written as the member name because a bare JSON number would not tell on reload
// whether 2 was stored as an integer or a float.
nlohmann::json ToJson(const std::variant<std::string, std::int32_t, float>& v) {
    if (const auto* s = std::get_if<std::string>(&v)) {
        return {{"text", *s}};
    }
    if (const auto* i = std::get_if<std::int32_t>(&v)) {
        return {{"int", *i}};
    }
    return {{"float", static_cast<double>(std::get<float>(v))}};
}

} // namespace

Preferences::Preferences(std::filesystem::path folder, std::string fileName)
    : path(std::move(folder) / fileName) {
    Load();
}

void Preferences::Load() {
    std::error_code ec;
    // A missing file is a normal first start: no warning is logged and nothing is set aside.
    if (!std::filesystem::exists(path, ec)) {
        return;
    }
    const std::optional<std::string> text = ReadWholeFile(path);
    nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The order matters: contains is tested before the subscript, which on a non-const object
    // would insert a missing member as null.
    const bool usable = doc.is_object() && doc.contains("values") && doc["values"].is_object();
    if (!usable) {
        const auto aside = SetFileAside(path);
        LogWarning("Preferences file " + path.string() + " is not readable; starting with empty preferences" +
                   (aside ? " (the old file is kept as " + aside->string() + ")" : std::string()));
        if (aside) {
            setAside = *aside;
        }
        return;
    }
    for (const auto& [key, entry] : doc["values"].items()) {
        // An entry that fits none of the cases falls through to the warning and is dropped alone;
        // the other keys still load.
        if (entry.is_object() && entry.size() == 1) {
            const auto first = entry.begin();
            const std::string& kind = first.key();
            const nlohmann::json& v = first.value();
            if (kind == "text" && v.is_string()) {
                values[key] = v.get<std::string>();
                continue;
            }
            // The value is read as 64 bits so that the range test comes before narrowing:
            // 3000000000 is dropped instead of wrapping to a negative number.
            if (kind == "int" && v.is_number_integer() && v.get<std::int64_t>() >= ABSENT_INT &&
                v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
                values[key] = static_cast<std::int32_t>(v.get<std::int64_t>());
                continue;
            }
            // A finite double can be too large for a float, so the converted value is tested:
            // 1e300 becomes infinity and is refused.
            if (kind == "float" && v.is_number() && std::isfinite(static_cast<float>(v.get<double>()))) {
                values[key] = static_cast<float>(v.get<double>());
                continue;
            }
        }
        LogWarning("Preferences: the stored value of '" + key +
                   "' is not text, integer or float; it is dropped");
    }
}

bool Preferences::Save() const {
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, v] : values) {
        stored[key] = ToJson(v);
    }
    const nlohmann::json doc = {{"format", FORMAT}, {"values", std::move(stored)}};
    return WriteFileAtomically(path, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                               0600);
}

std::string Preferences::GetString(std::string_view key) const {
    auto it = values.find(key);
    // get_if answers null when the key holds another kind, so a missing key and a mismatched kind
    // share one result.
    const auto* s = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return s ? *s : std::string();
}

std::int32_t Preferences::GetInt(std::string_view key) const {
    auto it = values.find(key);
    const auto* i = it == values.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
    return i ? *i : ABSENT_INT;
}

float Preferences::GetFloat(std::string_view key) const {
    auto it = values.find(key);
    const auto* f = it == values.end() ? nullptr : std::get_if<float>(&it->second);
    return f ? *f : ABSENT_FLOAT;
}

bool Preferences::Set(std::string_view key, Value value) {
    auto it = values.find(key);
    // Variants are equal only when their kinds match too, so integer 2 set over float 2 counts as
    // a change and is saved.
    if (it != values.end() && it->second == value) {
        return true;
    }
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    return Save();
}

bool Preferences::SetString(std::string_view key, std::string value) {
    return Set(key, std::move(value));
}

bool Preferences::SetInt(std::string_view key, std::int32_t value) {
    return Set(key, value);
}

bool Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        LogWarning("Preferences::SetFloat: '" + std::string(key) +
                   "' cannot hold a non-finite value; kept as it was");
        return false;
    }
    return Set(key, value);
}

bool Preferences::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

bool Preferences::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) {
        return false;
    }
    values.erase(it);
    Save();
    return true;
}

} // namespace engine
