#include "tests/game/board/BoardLiteral.h"

#include <algorithm>
#include <stdexcept>

namespace boardliteral {

namespace {
constexpr std::pair<char, DotType> SYMBOLS[] = {
    {'A', DotType::Hero1},
    {'B', DotType::Hero2},
    {'C', DotType::Hero3},
    {'D', DotType::Hero4},
    {'-', DotType::HorizontalExplosion},
    {'|', DotType::VerticalExplosion},
    {'*', DotType::SameTypeExplosion},
    {'o', DotType::BombExplosion},
};
} // namespace

DotType TypeOf(char symbol) {
    for (const auto& [s, type] : SYMBOLS) {
        if (s == symbol) {
            return type;
        }
    }
    // Throwing makes a typing mistake in a literal fail loudly. The '.' of an empty cell is not in
    // the table either; Load handles it before it asks for a type.
    throw std::invalid_argument(std::string("no dot type for '") + symbol + "'");
}

char SymbolOf(DotType type) {
    for (const auto& [s, t] : SYMBOLS) {
        if (t == type) {
            return s;
        }
    }
    return '?';
}

void Load(DotsBoard& board, const std::vector<std::string>& rows, const std::vector<std::string>& flags) {
    for (int32_t r = 0; r < static_cast<int32_t>(rows.size()); ++r) {
        for (int32_t c = 0; c < static_cast<int32_t>(rows[r].size()); ++c) {
            if (rows[r][c] == '.') {
                board.SetDot(std::nullopt, r, c);
                continue;
            }
            // A flag literal, when given, must cover every cell of rows, as it is read at the same
            // indices. An 'x' over an empty cell has no effect, because that cell was finished
            // above.
            const bool flagged = !flags.empty() && flags[r][c] == 'x';
            // The position can stay at its default, since SetDot writes the cell into the record.
            board.SetDot(Dot{TypeOf(rows[r][c]), {}, nullptr, flagged}, r, c);
        }
    }
}

DotsBoard Make(const std::vector<std::string>& rows, const std::vector<std::string>& flags) {
    // The first row sets the width, so all rows should be equally long.
    DotsBoard board(static_cast<int32_t>(rows.size()),
                    rows.empty() ? 0 : static_cast<int32_t>(rows[0].size()));
    Load(board, rows, flags);
    return board;
}

std::vector<std::string> Render(const DotsBoard& board) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < board.Rows(); ++r) {
        std::string row;
        for (int32_t c = 0; c < board.Columns(); ++c) {
            const auto dot = board.GetDot(r, c);
            row += dot ? SymbolOf(dot->Type) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> RenderFlags(const DotsBoard& board) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < board.Rows(); ++r) {
        std::string row;
        for (int32_t c = 0; c < board.Columns(); ++c) {
            const auto dot = board.GetDot(r, c);
            row += dot && dot->HasToExplode ? 'x' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

DotsToSwap PairAfterSwap(const DotsBoard& board, DotPosition selectedBefore, DotPosition destinationBefore) {
    // The swap is already on the board, so the selected dot is found at the destination cell and
    // the other way round. Both cells must hold a dot, as the records are written to below.
    auto selected = board.GetDot(destinationBefore.Row, destinationBefore.Column);
    auto destination = board.GetDot(selectedBefore.Row, selectedBefore.Column);
    selected->Position = selectedBefore;
    destination->Position = destinationBefore;
    return DotsToSwap{selected, destination};
}

float ScriptedRandom::Value() {
    ++valuesDrawn;
    if (values.empty()) {
        return 0.0f;
    }
    // With {0.2, 0.7} the third draw has nextValue 2, which is cut to index 1 and gives 0.7 again.
    const float value = values[std::min(nextValue, values.size() - 1)];
    ++nextValue;
    return value;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (ranges.empty()) {
        return minInclusive;
    }
    const int value = ranges[std::min(nextRange, ranges.size() - 1)];
    ++nextRange;
    // Keeps a scripted number inside the requested range: 9 for 0 to 3 becomes 2. The inner max
    // keeps the upper bound from dropping below the lower one, which std::clamp requires.
    return std::clamp(value, minInclusive, std::max(minInclusive, maxExclusive - 1));
}

DotPrefab* RecordingPieces::NewPiece() {
    ++made;
    alive.push_back(std::make_unique<DotPrefab>());
    return alive.back().get();
}

DotPrefab* RecordingPieces::MakePiece(DotType, DotPosition) {
    return NewPiece();
}

DotPrefab* RecordingPieces::MakeFallingPiece(const Dot& dot, DotPosition from, DotPosition to) {
    falls.push_back({dot.Type, from, to});
    return NewPiece();
}

DotPrefab* RecordingPieces::MakeEnteringPiece(DotType type, DotPosition to) {
    falls.push_back({type, DotPosition(-1, to.Column), to});
    return NewPiece();
}

void RecordingPieces::DestroyPiece(DotPrefab* piece) {
    const auto it = std::find_if(alive.begin(), alive.end(), [&](const auto& p) { return p.get() == piece; });
    // An unknown or already destroyed piece is ignored and not counted, so destroyed matches real
    // removals.
    if (it != alive.end()) {
        alive.erase(it);
        ++destroyed;
    }
}

bool RecordingPieces::IsAlive(const DotPrefab* piece) const {
    return std::any_of(alive.begin(), alive.end(), [&](const auto& p) { return p.get() == piece; });
}

} // namespace boardliteral
