#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The one element of `list` that matches; none or several is an error of the data, thrown so a
// cloud success callback turns it into its failure path.
template <class List, class Predicate>
auto& SingleMatch(List& list, Predicate matches, std::string_view what) {
    auto found = list.end();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!matches(*it)) {
            continue;
        }
        if (found != list.end()) {
            throw std::runtime_error("More than one " + std::string(what));
        }
        found = it;
    }
    if (found == list.end()) {
        throw std::runtime_error("No " + std::string(what));
    }
    return *found;
}
