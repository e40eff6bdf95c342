#pragma once

#include <cstdint>

// The reading of a swipe, and the side of the selected dot a move goes to.
enum class Direction : int32_t { NONE = 0, STATIONARY = 1, UP = 2, DOWN = 3, LEFT = 4, RIGHT = 5 };
