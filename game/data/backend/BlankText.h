#pragma once

#include <cctype>
#include <string_view>

namespace Halvane {

// Empty or white space only: how a stored name or id counts as missing.
inline bool IsBlank(std::string_view text) {
    for (unsigned char c : text) {
        if (!std::isspace(c)) {
            return false;
        }
    }
    return true;
}

} // namespace Halvane
