/*
 * Walks a JSON tree while building the path for error messages. Each step down returns a new field
 * with a longer path, and the reading methods check type and range before they return a plain
 * value. Every failed check ends in Fail, which throws ContentError, so callers need no error
 * handling of their own.
 */
#include "server/content/ContentField.h"

#include "server/content/ContentError.h"

#include <cmath>

namespace server {

// Only the address of value is kept, so the JSON must outlive this field and all fields reached
// from it.
ContentField::ContentField(std::string file, const nlohmann::json& value, std::string path)
    : file(std::move(file)), value(&value), path(std::move(path)) {}

ContentField ContentField::operator[](const std::string& key) const {
    if (!value->is_object()) {
        Fail("must be an object");
    }
    // The root has an empty path, so its members get no leading dot: "Heroes" first,
    // "Heroes[3].Stats" further down.
    std::string childPath = path.empty() ? key : path + "." + key;
    auto it = value->find(key);
    if (it == value->end()) {
        // A temporary field with the child's path throws, so the message names the missing member
        // and not its parent.
        ContentField(file, *value, childPath).Fail("is missing");
    }
    return ContentField(file, *it, childPath);
}

// Answers false for a value that is not an object, where operator[] would fail.
bool ContentField::Has(const std::string& key) const {
    return value->is_object() && value->contains(key);
}

ContentField ContentField::At(std::size_t index) const {
    if (!value->is_array() || index >= value->size()) {
        Fail("has no item " + std::to_string(index));
    }
    return ContentField(file, (*value)[index], path + "[" + std::to_string(index) + "]");
}

// Both limits are included; equal limits ask for an exact length.
std::size_t ContentField::Size(std::size_t min, std::size_t max) const {
    if (!value->is_array()) {
        Fail("must be a list");
    }
    if (value->size() < min || value->size() > max) {
        Fail(min == max ? "must hold exactly " + std::to_string(min) + " items"
                        : "must hold " + std::to_string(min) + " to " + std::to_string(max) + " items");
    }
    return value->size();
}

std::int32_t ContentField::Int(std::int64_t min, std::int64_t max) const {
    // A number written as 5.0 is refused too, since the parser stores it as floating point.
    if (!value->is_number_integer()) {
        Fail("must be a whole number");
    }
    // Read in 64 bits so that the range is checked before narrowing. The limits passed in must
    // themselves fit 32 bits.
    auto number = value->get<std::int64_t>();
    if (number < min || number > max) {
        Fail("must be from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
             std::to_string(number));
    }
    return static_cast<std::int32_t>(number);
}

float ContentField::Float(double min, double max) const {
    // Whole numbers are accepted here as well.
    if (!value->is_number()) {
        Fail("must be a number");
    }
    auto number = value->get<double>();
    if (!std::isfinite(number) || number < min || number > max) {
        Fail("must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<float>(number);
}

std::string ContentField::Text() const {
    if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
        Fail("must be a text that is not empty");
    }
    return value->get<std::string>();
}

std::string ContentField::OneOf(std::initializer_list<const char*> allowed) const {
    std::string text = Text();
    std::string list;
    for (const char* option : allowed) {
        if (text == option) {
            return text;
        }
        list += (list.empty() ? "\"" : ", \"") + std::string(option) + "\"";
    }
    // No return is needed after this, as Fail never comes back.
    Fail("must be one of " + list + ", not \"" + text + "\"");
}

void ContentField::Fail(const std::string& problem) const {
    throw ContentError(file, path, problem);
}

} // namespace server
