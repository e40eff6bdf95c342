#pragma once
// Reads the keys of a cloud function's result by the record rules of JsonRead. A key that is
// absent (or a result that is absent) is an error here, thrown as RecordReadError naming the
// function and the key, so a success callback that reads it ends in its failure callback.

#include "game/data/backend/ExecuteCloudScriptResult.h"
#include "game/data/records/JsonRead.h"

#include <string>
#include <string_view>

class CloudResultReader {
public:
    explicit CloudResultReader(const Halvane::ExecuteCloudScriptResult& result) : result(result) {}

    const nlohmann::json& Required(std::string_view key) const;
    // nullptr when the result is absent or lacks the key.
    const nlohmann::json* Optional(std::string_view key) const;

    template <class Record> Record Read(std::string_view key) const {
        const nlohmann::json& value = Required(key);
        try {
            return JsonRead::Read<Record>(value);
        } catch (const RecordReadError& error) {
            throw RecordReadError(Where(key) + ": " + error.what());
        }
    }

    std::int32_t ReadInt(std::string_view key) const { return Read<std::int32_t>(key); }
    bool ReadBool(std::string_view key) const { return Read<bool>(key); }
    std::string ReadText(std::string_view key) const { return Read<std::string>(key); }

private:
    std::string Where(std::string_view key) const;

    const Halvane::ExecuteCloudScriptResult& result;
};
