/*
 * Pairs a dot type with its count, compared by both.
 */
#pragma once

#include <cstdint>

#include "game/board/DotType.h"

struct DotTypeOccurences {
    DotType Type = DotType::None;
    int32_t Occurences = 0;

    bool operator==(const DotTypeOccurences&) const = default;
};
