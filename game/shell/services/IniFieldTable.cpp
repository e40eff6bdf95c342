/*
 * Walks the bound entries in the order they were added, handing each non-empty text to its assign
 * function, and cuts list values into pieces.
 */
#include "game/shell/services/IniFieldTable.h"

bool IniFieldTable::Apply(const Lookup& lookup, std::string* error) const {
    for (const Entry& entry : entries) {
        const std::string text = lookup(entry.section, entry.key);
        if (text.empty()) {
            continue;
        }
        // Entries assigned before a failing one keep their new values; nothing is rolled back.
        try {
            entry.assign(text);
        } catch (const IniConversionError& e) {
            if (error != nullptr) {
                *error = "[" + entry.section + "] " + entry.key + ": " + e.what();
            }
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> IniFieldTable::Split(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        // The pieces are views into `text` and must not outlive it. "a;" gives "a" and an empty
        // piece.
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}
