#pragma once
// Reading backend records from JSON. Every record field is named as its JSON key; a missing key
// (or a null) keeps the field's default and keys the record lacks are ignored. Scalars are read
// from their text the way the backend client always has: integers as 32-bit signed text
// ("12" and 12 alike), truth values as "True"/"False" in any letter case. A value that cannot be
// read throws `RecordReadError`, which the caller of a cloud result turns into its failure path.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class RecordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonRead {
public:
    static std::int32_t ToInt32(const nlohmann::json& value);
    static std::uint32_t ToUInt32(const nlohmann::json& value);
    static float ToFloat(const nlohmann::json& value);
    static bool ToBool(const nlohmann::json& value);
    static std::string ToText(const nlohmann::json& value);

    // The value under `key`, or nullptr when the key is absent or null (or `object` is no object).
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);

    // Scalars by the text rules above; nested records, lists and maps by the record's from_json.
    template <class Record>
    static void Field(const nlohmann::json& object, std::string_view key, Record& field) {
        if (const nlohmann::json* value = Find(object, key)) {
            Guarded(key, [&] { ReadRecord(*value, field); });
        }
    }

    // A record read from a whole JSON value (a result key, a list entry).
    template <class Record>
    static Record Read(const nlohmann::json& value) {
        Record record{};
        ReadRecord(value, record);
        return record;
    }

    // Rejects anything but an object, so a malformed answer fails instead of reading as defaults.
    static void RequireObject(const nlohmann::json& value, std::string_view recordName);

private:
    template <class Function>
    static void Guarded(std::string_view key, Function&& read) {
        try {
            read();
        } catch (const RecordReadError& error) {
            throw RecordReadError(std::string(key) + ": " + error.what());
        }
    }

    static void ReadRecord(const nlohmann::json& value, std::int32_t& field) { field = ToInt32(value); }
    static void ReadRecord(const nlohmann::json& value, std::uint32_t& field) { field = ToUInt32(value); }
    static void ReadRecord(const nlohmann::json& value, float& field) { field = ToFloat(value); }
    static void ReadRecord(const nlohmann::json& value, bool& field) { field = ToBool(value); }
    static void ReadRecord(const nlohmann::json& value, std::string& field) { field = ToText(value); }

    template <class Record>
    static void ReadRecord(const nlohmann::json& value, Record& field) {
        from_json(value, field);
    }

    template <class Record>
    static void ReadRecord(const nlohmann::json& value, std::shared_ptr<Record>& field) {
        auto record = std::make_shared<Record>();
        ReadRecord(value, *record);
        field = std::move(record);
    }

    template <class Record>
    static void ReadRecord(const nlohmann::json& value, std::optional<Record>& field) {
        Record record{};
        ReadRecord(value, record);
        field = std::move(record);
    }

    template <class Element>
    static void ReadRecord(const nlohmann::json& value, std::vector<Element>& field) {
        if (!value.is_array()) {
            throw RecordReadError("expected a list, got " + value.dump());
        }
        std::vector<Element> elements;
        elements.reserve(value.size());
        for (const auto& entry : value) {
            Element element{};
            ReadRecord(entry, element);
            elements.push_back(std::move(element));
        }
        field = std::move(elements);
    }

    template <class Element>
    static void ReadRecord(const nlohmann::json& value, std::map<std::string, Element>& field) {
        if (!value.is_object()) {
            throw RecordReadError("expected an object, got " + value.dump());
        }
        std::map<std::string, Element> entries;
        for (const auto& [key, entry] : value.items()) {
            Guarded(key, [&] { ReadRecord(entry, entries[key]); });
        }
        field = std::move(entries);
    }
};

// Declares from_json and to_json of a record whose fields are named as their JSON keys.
// Writing uses plain JSON numbers and truth values, which the reader accepts as well.
#define HALVANE_RECORD_READ_FIELD(field) JsonRead::Field(json, #field, record.field);
#define HALVANE_RECORD_WRITE_FIELD(field) RecordJsonWrite(json[#field], record.field);
#define HALVANE_RECORD_JSON(Type, ...)                                                                    \
    inline void from_json(const nlohmann::json& json, Type& record) {                                      \
        JsonRead::RequireObject(json, #Type);                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HALVANE_RECORD_READ_FIELD, __VA_ARGS__))                  \
    }                                                                                                      \
    inline void to_json(nlohmann::json& json, const Type& record) {                                        \
        json = nlohmann::json::object();                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HALVANE_RECORD_WRITE_FIELD, __VA_ARGS__))                 \
    }

template <class Value>
void RecordJsonWrite(nlohmann::json& json, const Value& value) {
    json = value;
}

template <class Record>
void RecordJsonWrite(nlohmann::json& json, const std::shared_ptr<Record>& value) {
    json = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

template <class Record>
void RecordJsonWrite(nlohmann::json& json, const std::optional<Record>& value) {
    json = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}
