#include <algorithm>
#include <array>

#include "game/board/DotsBoardManager.h"

namespace {

constexpr size_t MAX_WINDOW_DOTS = 8;
constexpr size_t TYPE_COUNT = static_cast<size_t>(DotType::Hero4) + 1;

} // namespace

// A horizontal window is up to 4 wide and 2 high, a vertical one up to 4 high and 2 wide; a window
// that would be shorter than a run along its direction does not fit.
std::optional<DotsBoardManager::Window> DotsBoardManager::GetWindow(int32_t row, int32_t col,
                                                                    bool isHorizontal) const {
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

std::vector<Dot> DotsBoardManager::GetNeighbourDotsToCheck(const std::optional<Dot>& currentDot,
                                                           bool isHorizontal) const {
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

// All cells hold one type and come from one window, so there are at most 8 of them and at most 4
// distinct lines along the check.
bool DotsBoardManager::CanCellsBeMatchedWithOneMove(std::span<const DotPosition> cells,
                                                    bool horizontalCheck) {
    std::array<int32_t, MAX_WINDOW_DOTS> values{};
    size_t distinct = 0;
    for (const auto& cell : cells) {
        const int32_t value = horizontalCheck ? cell.Column : cell.Row;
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
    for (const auto& cell : cells) {
        const int32_t group = horizontalCheck ? cell.Row : cell.Column;
        const auto inGroup = std::count_if(cells.begin(), cells.end(), [&](const DotPosition& other) {
            return (horizontalCheck ? other.Row : other.Column) == group;
        });
        if (inGroup == 3) {
            return true;
        }
    }
    return false;
}

bool DotsBoardManager::CanDotsBeMatchedWithOneMove(std::span<const Dot> sameTypeDots, bool horizontalCheck) {
    std::vector<DotPosition> cells;
    cells.reserve(sameTypeDots.size());
    for (const auto& dot : sameTypeDots) {
        cells.push_back(dot.Position);
    }
    return CanCellsBeMatchedWithOneMove(cells, horizontalCheck);
}

// One 4-bit counter per type in one word: a window holds at most 8 dots, so adding 5 to every
// counter sets its top bit exactly when it reached 3, and no counter carries into the next.
namespace {
constexpr uint64_t FIVES = 0x5555555555555555ull;
constexpr uint64_t TOP_BITS = 0x8888888888888888ull;
static_assert(MAX_WINDOW_DOTS <= 8 && TYPE_COUNT <= 16);
} // namespace

void DotsBoardManager::FillTypeCounters() const {
    const auto& types = dotsBoard.GetCellTypes();
    typeCounters.resize(types.size());
    for (size_t k = 0; k < types.size(); ++k) {
        const auto type = static_cast<uint32_t>(types[k]);
        // An empty cell (None) or a value no board holds can make no run.
        const bool counted = type > static_cast<uint32_t>(DotType::None) && type < TYPE_COUNT;
        typeCounters[k] = counted ? uint64_t{1} << (4 * type) : 0;
    }
}

// `counts` are the window's counter words added up; only a type with three or more dots in the
// window needs its cells listed.
bool DotsBoardManager::WindowHasMove(const Window& window, bool horizontalCheck, uint64_t counts) const {
    static_assert(DotsBoard::GetMinNumberOfMatchingDot() == 3);
    const uint64_t reachedThree = (counts + FIVES) & TOP_BITS;
    if (reachedThree == 0) {
        return false;
    }
    const auto& types = dotsBoard.GetCellTypes();
    // Every type is grouped, special kinds included; the order of the types does not change the answer.
    for (size_t type = 0; type < TYPE_COUNT; ++type) {
        if ((reachedThree >> (4 * type + 3) & 1) == 0) {
            continue;
        }
        std::array<DotPosition, MAX_WINDOW_DOTS> cells;
        size_t count = 0;
        for (int32_t r = window.row; r < window.row + window.height; ++r) {
            for (int32_t c = window.col; c < window.col + window.width; ++c) {
                if (static_cast<size_t>(types[Index(DotPosition(r, c))]) == type) {
                    cells[count++] = DotPosition(r, c);
                }
            }
        }
        if (CanCellsBeMatchedWithOneMove(std::span<const DotPosition>(cells.data(), count),
                                         horizontalCheck)) {
            return true;
        }
    }
    return false;
}

// The horizontal windows start at columns 0 to columns - 4 (at least one) in rows 0 to rows - 2, so
// they cover every pair of neighbouring rows, the last row included; the vertical ones cover every
// pair of neighbouring columns the same way.
//
// Within one pass every window has the same size (two lines across, three or four along), so the
// counts of a line pair are summed once per cell and each window's counts slide from the one
// before: one addition and one subtraction. The windows are visited by line pair; the answer does
// not depend on their order.
bool DotsBoardManager::HasNormalDotAvailableMoves() const {
    const int32_t rows = Rows();
    const int32_t columns = Columns();
    FillTypeCounters();
    const auto slide = [&](int32_t pairs, int32_t windows, bool horizontal) {
        for (int32_t line = 0; line < pairs; ++line) {
            const auto first = GetWindow(horizontal ? line : 0, horizontal ? 0 : line, horizontal);
            if (!first) {
                return false;
            }
            const int32_t span = horizontal ? first->width : first->height;
            const int32_t length = horizontal ? columns : rows;
            pairCounters.resize(static_cast<size_t>(length));
            for (int32_t k = 0; k < length; ++k) {
                const DotPosition cell = horizontal ? DotPosition(line, k) : DotPosition(k, line);
                const DotPosition next = horizontal ? DotPosition(line + 1, k) : DotPosition(k, line + 1);
                pairCounters[static_cast<size_t>(k)] = typeCounters[Index(cell)] + typeCounters[Index(next)];
            }
            uint64_t counts = 0;
            for (int32_t k = 0; k < span; ++k) {
                counts += pairCounters[static_cast<size_t>(k)];
            }
            for (int32_t start = 0; start < windows; ++start) {
                if (start > 0) {
                    counts += pairCounters[static_cast<size_t>(start + span - 1)] -
                              pairCounters[static_cast<size_t>(start - 1)];
                }
                const Window window =
                    horizontal ? Window{line, start, 2, span} : Window{start, line, span, 2};
                if (WindowHasMove(window, horizontal, counts)) {
                    return true;
                }
            }
        }
        return false;
    };
    if (rows - 1 >= 1) {
        const int32_t n = (columns - 3 == 0 || columns - 3 == 1) ? 1 : columns - 3;
        if (slide(rows - 1, n, true)) {
            return true;
        }
    }
    const int32_t m = (rows == 3 || rows == 4) ? 1 : rows - 3;
    return m > 0 && slide(columns - 1, m, false);
}

bool DotsBoardManager::HasSpecialDotAvailableMoves() const {
    const auto& cells = dotsBoard.GetBoard();
    return std::any_of(cells.begin(), cells.end(),
                       [](const auto& cell) { return DotsBoard::IsSpecialDot(cell); });
}
