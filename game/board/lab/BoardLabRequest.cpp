/*
 * Turns a parsed JSON request into plain board data, or throws an Error at the first fault. Parse
 * drives the work: it rejects unknown keys, then reads the cells, which fix the board's size, then
 * the flags, which are measured against that size, then the seed. The ops are only checked to be
 * an array; their contents are checked as each one runs, with the static helpers at the end.
 */
#include "game/board/lab/BoardLabRequest.h"

#include <limits>

using nlohmann::json;

BoardLabRequest BoardLabRequest::Parse(const json& request) {
    if (!request.is_object()) {
        throw Error("a request must be a JSON object with \"cells\" and \"ops\"");
    }
    // Comes first because "flags" and "seed" are optional: a misspelled "flag" would otherwise be
    // ignored without a word.
    CheckKeys(request, {"cells", "flags", "seed", "ops"}, "request");
    BoardLabRequest parsed;
    // Must run before ParseFlags, which relies on `rows`, `columns` and the size of `flags` set
    // here.
    parsed.ParseCells(request);
    parsed.ParseFlags(request);
    parsed.ParseSeed(request);
    const auto ops = request.find("ops");
    if (ops == request.end() || !ops->is_array()) {
        throw Error("missing \"ops\": the array of operations to run");
    }
    // A copy, because the caller may pass a temporary, as BoardLab::Answer does. An empty array is
    // accepted and gives empty results.
    parsed.ops = *ops;
    return parsed;
}

std::string BoardLabRequest::Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

void BoardLabRequest::ParseCells(const json& request) {
    const auto found = request.find("cells");
    if (found == request.end()) {
        throw Error("missing \"cells\": the board, one array of dot types per row");
    }
    if (!found->is_array() || found->empty()) {
        throw Error("\"cells\" must be a non-empty array of rows");
    }
    rows = static_cast<int32_t>(found->size());
    for (size_t r = 0; r < found->size(); ++r) {
        const json& row = (*found)[r];
        if (!row.is_array() || row.empty()) {
            throw Error("cells row " + std::to_string(r) + " must be a non-empty array of dot types");
        }
        // Row 0 sets the width and every later row must match it, so the row-major index holds for
        // the whole board.
        if (r == 0) {
            columns = static_cast<int32_t>(row.size());
        } else if (row.size() != static_cast<size_t>(columns)) {
            throw Error("cells row " + std::to_string(r) + " has " + std::to_string(row.size()) +
                        " cells, row 0 has " + std::to_string(columns));
        }
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string where = "cells[" + std::to_string(r) + "][" + std::to_string(c) + "]";
            // Tests the JSON type as well as the value: 6.0 and "6" are both refused.
            if (!row[c].is_number_integer()) {
                throw Error(where + " must be a dot type from 2 to 9, not " + row[c].dump());
            }
            const auto value = row[c].get<int64_t>();
            // Compared as a 64-bit number before the cast, so only values within the enum's
            // playable range ever become a DotType.
            if (value < static_cast<int64_t>(DotType::HorizontalExplosion) ||
                value > static_cast<int64_t>(DotType::Hero4)) {
                throw Error(where + ": type " + std::to_string(value) + " is out of range 2 to 9");
            }
            types.push_back(static_cast<DotType>(value));
        }
    }
    // One false per cell, which is the final result when the request has no "flags".
    flags.assign(types.size(), false);
}

void BoardLabRequest::ParseFlags(const json& request) {
    const auto found = request.find("flags");
    if (found == request.end()) {
        return;
    }
    if (!found->is_array() || found->size() != static_cast<size_t>(rows)) {
        throw Error("\"flags\" must be an array of " + std::to_string(rows) + " rows, like \"cells\"");
    }
    for (size_t r = 0; r < found->size(); ++r) {
        const json& row = (*found)[r];
        if (!row.is_array() || row.size() != static_cast<size_t>(columns)) {
            throw Error("flags row " + std::to_string(r) + " must hold " + std::to_string(columns) +
                        " entries, like cells row " + std::to_string(r));
        }
        for (size_t c = 0; c < row.size(); ++c) {
            const json& flag = row[c];
            // The integer test matters because the library's comparison treats 1.0 as equal to 1;
            // with it, only 0, 1, true and false pass.
            const bool valid = flag.is_boolean() || (flag.is_number_integer() && (flag == 0 || flag == 1));
            if (!valid) {
                throw Error("flags[" + std::to_string(r) + "][" + std::to_string(c) +
                            "] must be 0 or 1, not " + flag.dump());
            }
            flags[r * static_cast<size_t>(columns) + c] = flag.is_boolean() ? flag.get<bool>() : flag == 1;
        }
    }
}

void BoardLabRequest::ParseSeed(const json& request) {
    const auto found = request.find("seed");
    if (found == request.end()) {
        return;
    }
    // The type is tested first, since reading a number from a string would throw the library's own
    // error. The range is tested in 64 bits, before the narrowing below could wrap a seed such as
    // 4294967296 to 0.
    if (!found->is_number_integer() || found->get<int64_t>() < 0 ||
        found->get<int64_t>() > std::numeric_limits<uint32_t>::max()) {
        throw Error("\"seed\" must be a whole number from 0 to 4294967295, not " + found->dump());
    }
    seed = static_cast<uint32_t>(found->get<int64_t>());
}

// Expects an object. `what` opens the message: a "remove" op with the key "mov" gives: remove:
// unknown key "mov" (expected op, move).
void BoardLabRequest::CheckKeys(const json& object, std::initializer_list<const char*> allowed,
                                const std::string& what) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        std::string list;
        for (const char* name : allowed) {
            known = known || key == name;
            list += (list.empty() ? "" : ", ") + std::string(name);
        }
        if (!known) {
            throw Error(what + ": unknown key " + Quoted(key) + " (expected " + list + ")");
        }
    }
}

// Checks only that the value is present and a string. `choices` is just text for the message;
// comparing the value with the choices is left to the caller.
std::string BoardLabRequest::RequiredString(const json& op, const char* key, const std::string& choices) {
    const auto found = op.find(key);
    if (found == op.end() || !found->is_string()) {
        throw Error(Quoted(key) + " must be one of " + choices);
    }
    return found->get<std::string>();
}

// Accepts negative numbers too; whether the value names a cell on the board is for the caller to
// find out.
int32_t BoardLabRequest::RequiredInt(const json& op, const char* key) {
    const auto found = op.find(key);
    if (found == op.end() || !found->is_number_integer() ||
        found->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        found->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
        throw Error(Quoted(key) + " must be a whole number");
    }
    return static_cast<int32_t>(found->get<int64_t>());
}
