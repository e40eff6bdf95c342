#pragma once
// The fields of a component that the settings file may set, each with the section and key it is
// read from. C++ has no attributes to walk, so a component lists its bound fields here, in the
// order they are declared, and the table applies the settings-file rules to them:
// - a list (std::vector bound with Bind) is cleared and refilled with the value split at ";";
// - an array (std::vector bound with BindArray) is replaced by a new one built from the pieces,
//   and keeps its old contents when a piece cannot be converted;
// - any other field takes the whole value, converted to its type.
// An empty value leaves its field alone. A value that cannot be converted stops the pass: that
// field and the ones after it keep what they held.

#include "game/shell/services/IniConversion.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class IniFieldTable {
public:
    // Looks a value up; returns the empty text when the section or key is absent.
    using Lookup = std::function<std::string(const std::string& section, const std::string& key)>;

    template <class T> void Bind(std::string section, std::string key, T& field) {
        Add(std::move(section), std::move(key), [&field](std::string_view text) {
            field = IniConversion::To<T>(text);
        });
    }

    template <class T> void Bind(std::string section, std::string key, std::vector<T>& list) {
        Add(std::move(section), std::move(key), [&list](std::string_view text) {
            list.clear();
            for (std::string_view piece : Split(text)) {
                list.push_back(IniConversion::To<T>(piece));
            }
        });
    }

    template <class T> void BindArray(std::string section, std::string key, std::vector<T>& array) {
        Add(std::move(section), std::move(key), [&array](std::string_view text) {
            std::vector<T> fresh;
            for (std::string_view piece : Split(text)) {
                fresh.push_back(IniConversion::To<T>(piece));
            }
            if (!fresh.empty()) {
                array = std::move(fresh);
            }
        });
    }

    // Fills the bound fields from `lookup`. Returns false when a value could not be converted;
    // `error` then says which key and why.
    bool Apply(const Lookup& lookup, std::string* error = nullptr) const;

    std::size_t size() const { return entries.size(); }

    // Every piece between ";" separators, empty pieces included ("1;;2" has three).
    static std::vector<std::string_view> Split(std::string_view text);

private:
    struct Entry {
        std::string section;
        std::string key;
        std::function<void(std::string_view)> assign;
    };

    void Add(std::string section, std::string key, std::function<void(std::string_view)> assign) {
        entries.push_back({std::move(section), std::move(key), std::move(assign)});
    }

    std::vector<Entry> entries;
};
