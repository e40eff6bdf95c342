#include <algorithm>
#include <array>

#include "game/board/DotsBoardManager.h"

namespace {

constexpr size_t MAX_WINDOW_DOTS = 8;
constexpr size_t TYPE_COUNT = static_cast<size_t>(DotType::Hero4) + 1;

} // namespace

// A horizontal window is up to 4 wide and 2 high, a vertical one up to 4 high and 2 wide; a window
// that would be shorter than a run along its direction does not fit.
std::optional<DotsBoardManager::Window> DotsBoardManager::GetWindow(int32_t row, int32_t col, bool isHorizontal) const {
    const int32_t rows = Rows();
    const int32_t columns = Columns();
    if (!dotsBoard.AreValidPositions(row, col)) {
        return std::nullopt;
    }
    Window window{row, col, 0, 0};
    if (isHorizontal) {
        window.width = columns - col > 3 ? 4 : columns - col == 3 ? 3 : 0;
        window.height = rows - row > 1 ? 2 : 1;
    } else {
        window.height = rows - row > 3 ? 4 : rows - row == 3 ? 3 : 0;
        window.width = columns - col > 1 ? 2 : 1;
    }
    if (window.width == 0 || window.height == 0) {
        return std::nullopt;
    }
    return window;
}

std::vector<Dot> DotsBoardManager::GetNeighbourDotsToCheck(const std::optional<Dot>& currentDot, bool isHorizontal) const {
    std::vector<Dot> dots;
    if (!currentDot) {
        return dots;
    }
    const auto window = GetWindow(currentDot->Position.Row, currentDot->Position.Column, isHorizontal);
    if (!window) {
        return dots;
    }
    for (int32_t r = window->row; r < window->row + window->height; ++r) {
        for (int32_t c = window->col; c < window->col + window->width; ++c) {
            if (auto dot = dotsBoard.GetDot(r, c)) {
                dots.push_back(*dot);
            }
        }
    }
    return dots;
}

bool DotsBoardManager::IsListConsecutive(std::vector<int>& list) {
    std::sort(list.begin(), list.end());
    return !list.empty() && static_cast<int>(list.size()) == list.back() - list.front() + 1;
}

// All dots share one type and come from one window, so at most 8 dots and 4 distinct lines.
bool DotsBoardManager::CanDotsBeMatchedWithOneMove(std::span<const Dot> sameTypeDots, bool horizontalCheck) {
    std::array<int, MAX_WINDOW_DOTS> values{};
    size_t distinct = 0;
    for (const auto& dot : sameTypeDots) {
        const int value = horizontalCheck ? dot.Position.Column : dot.Position.Row;
        if (std::find(values.begin(), values.begin() + distinct, value) == values.begin() + distinct) {
            if (distinct == values.size()) {
                return true;
            }
            values[distinct++] = value;
        }
    }
    if (distinct > 3) {
        return true;
    }
    if (distinct < 3) {
        return false;
    }
    std::sort(values.begin(), values.begin() + 3);
    if (values[2] - values[0] + 1 == 3) {
        return true;
    }
    // Three lines with a gap: only a line that holds all three dots can close it with one swap.
    for (const auto& dot : sameTypeDots) {
        const int group = horizontalCheck ? dot.Position.Row : dot.Position.Column;
        const auto inGroup = std::count_if(sameTypeDots.begin(), sameTypeDots.end(), [&](const Dot& other) {
            return (horizontalCheck ? other.Position.Row : other.Position.Column) == group;
        });
        if (inGroup == 3) {
            return true;
        }
    }
    return false;
}

bool DotsBoardManager::WindowHasMove(const Window& window, bool horizontalCheck) const {
    std::array<Dot, MAX_WINDOW_DOTS> dots;
    std::array<uint8_t, TYPE_COUNT> counts{};
    size_t count = 0;
    for (int32_t r = window.row; r < window.row + window.height; ++r) {
        for (int32_t c = window.col; c < window.col + window.width; ++c) {
            const auto& cell = dotsBoard.GetBoard()[Index(DotPosition(r, c))];
            // Only the types a board can hold are counted; anything else can make no run.
            if (cell && static_cast<size_t>(cell->Type) < TYPE_COUNT) {
                dots[count++] = *cell;
                ++counts[static_cast<size_t>(cell->Type)];
            }
        }
    }
    // Every type is grouped, special kinds included; the order of the types does not change the answer.
    for (size_t type = 0; type < TYPE_COUNT; ++type) {
        if (counts[type] < DotsBoard::GetMinNumberOfMatchingDot()) {
            continue;
        }
        std::array<Dot, MAX_WINDOW_DOTS> sameType;
        size_t sameCount = 0;
        for (size_t k = 0; k < count; ++k) {
            if (static_cast<size_t>(dots[k].Type) == type) {
                sameType[sameCount++] = dots[k];
            }
        }
        if (CanDotsBeMatchedWithOneMove(std::span<const Dot>(sameType.data(), sameCount), horizontalCheck)) {
            return true;
        }
    }
    return false;
}

// The horizontal windows start at columns 0 to columns - 4 (at least one) in rows 0 to rows - 2, so
// they cover every pair of neighbouring rows, the last row included; the vertical ones cover every
// pair of neighbouring columns the same way.
bool DotsBoardManager::HasNormalDotAvailableMoves() const {
    const int32_t rows = Rows();
    const int32_t columns = Columns();
    if (rows - 1 >= 1) {
        const int32_t n = (columns - 3 == 0 || columns - 3 == 1) ? 1 : columns - 3;
        for (int32_t r = 0; r <= rows - 2; ++r) {
            for (int32_t c = 0; c < n; ++c) {
                const auto window = GetWindow(r, c, true);
                if (window && WindowHasMove(*window, true)) {
                    return true;
                }
            }
        }
    }
    const int32_t m = (rows == 3 || rows == 4) ? 1 : rows - 3;
    for (int32_t r = 0; r < m; ++r) {
        for (int32_t c = 0; c <= columns - 2; ++c) {
            const auto window = GetWindow(r, c, false);
            if (window && WindowHasMove(*window, false)) {
                return true;
            }
        }
    }
    return false;
}

bool DotsBoardManager::HasSpecialDotAvailableMoves() const {
    const auto& cells = dotsBoard.GetBoard();
    return std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return DotsBoard::IsSpecialDot(cell); });
}
