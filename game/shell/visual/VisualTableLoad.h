#pragma once
// Reading a visual table from its design asset. A table is game content: when it is missing or
// broken the game still runs, showing no pictures, so the failure is logged, not thrown.

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "game/data/records/JsonRead.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

template <class Table> Table LoadVisualTable(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath, {".json"});
    if (!text) {
        engine::LogWarning("Visual table '" + std::string(resourcePath) +
                           "' not found; it shows no pictures.");
        return {};
    }
    try {
        return JsonRead::Read<Table>(nlohmann::json::parse(*text));
    } catch (const std::exception& error) {
        engine::LogWarning("Visual table '" + std::string(resourcePath) + "' unreadable (" + error.what() +
                           "); it shows no pictures.");
        return {};
    }
}
