/*
 * Looks up keys in a cloud function's result, treating a JSON null like an absent key. Required
 * builds on Optional and turns its nullptr into a RecordReadError, with Where supplying the
 * function and key for the message.
 */
#include "game/data/session/CloudResultReader.h"

#include "game/data/backend/PlayFabManager.h"

std::string CloudResultReader::Where(std::string_view key) const {
    return result.FunctionName + " result \"" + std::string(key) + "\"";
}

const nlohmann::json* CloudResultReader::Optional(std::string_view key) const {
    const nlohmann::json* value =
        Halvane::PlayFabManager::GetJsonCloudScriptResult(result.FunctionResult, key);
    return value == nullptr || value->is_null() ? nullptr : value;
}

const nlohmann::json& CloudResultReader::Required(std::string_view key) const {
    const nlohmann::json* value = Optional(key);
    if (value == nullptr) {
        throw RecordReadError(Where(key) + " is missing");
    }
    return *value;
}
