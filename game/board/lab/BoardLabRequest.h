#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/DotType.h"

// One board-lab request line, checked field by field: every fault becomes an Error whose message
// names the field and what was expected, which the lab answers as {"error": ...}.
class BoardLabRequest {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static BoardLabRequest Parse(const nlohmann::json& request);

    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<DotType> types; // row-major
    std::vector<bool> flags;    // row-major
    uint32_t seed = 1;
    nlohmann::json ops;

    // Helpers for the ops, which are checked as they run.
    static void CheckKeys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                          const std::string& what);
    static std::string RequiredString(const nlohmann::json& op, const char* key, const std::string& choices);
    static int32_t RequiredInt(const nlohmann::json& op, const char* key);
    static std::string Quoted(const std::string& text);

private:
    void ParseCells(const nlohmann::json& request);
    void ParseFlags(const nlohmann::json& request);
    void ParseSeed(const nlohmann::json& request);
};
