#pragma once
// One value of a content file with the path that led to it ("Heroes[3].Stats.Atk"), so every
// check can say exactly what is wrong and where.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace server {

class ContentField {
public:
    ContentField(std::string file, const nlohmann::json& value, std::string path = "");

    // The member under `key` of an object; a missing key is an error.
    ContentField operator[](const std::string& key) const;
    bool Has(const std::string& key) const;
    ContentField At(std::size_t index) const;
    // The length of an array within [min, max].
    std::size_t Size(std::size_t min, std::size_t max) const;

    std::int32_t Int(std::int64_t min, std::int64_t max) const;
    float Float(double min, double max) const;
    // A text that is not empty.
    std::string Text() const;
    // A text that is one of a few allowed ones.
    std::string OneOf(std::initializer_list<const char*> allowed) const;

    [[noreturn]] void Fail(const std::string& problem) const;

    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }
    const nlohmann::json& Json() const { return *value; }

private:
    std::string file;
    const nlohmann::json* value;
    std::string path;
};

} // namespace server
