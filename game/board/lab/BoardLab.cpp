// Sections:
//   - helpers: the JSON form of a cell
//   - LabSession: one board and its operations (Run, Select, Pair, Remove, SpecialAttack, Board)
//   - BoardLab: one request line to one answer, and the read-answer loop

#include "game/board/lab/BoardLab.h"

#include <deque>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/board/DotPrefab.h"
#include "game/board/DotsBoardManager.h"
#include "game/board/SeededBoardRandom.h"
#include "game/board/lab/BoardLabRequest.h"

using nlohmann::json;
using nlohmann::ordered_json;

const char* const BoardLab::FORMAT =
    R"(Reads one JSON request per line on standard input and writes one JSON answer per line.

Request:
  {"cells": [[t, ...], ...], "flags": [[0|1, ...], ...], "seed": n, "ops": [op, ...]}
  cells  one array per board row, top row first; each cell a dot type:
         2 row-clearing, 3 column-clearing, 4 same-type, 5 bomb, 6-9 the colours Hero1-Hero4
  flags  optional, the same shape as cells: 1 where a dot is flagged to explode
  seed   optional whole number (default 1) for the random draws of refills, cascades and attacks
  ops    run in order on the same board; each adds one entry to "results"

Ops and their results:
  {"op":"matches"}                      {"matches": [[r0,c0,r1,c1], ...]}  (clears the flags)
  {"op":"occurrences"}                  {"occurrences": [n1,n2,n3,n4]}  (Hero1 to Hero4)
  {"op":"moves"}                        {"normal": bool, "special": bool}
  {"op":"select","row":r,"col":c}       {}  (a press on that dot's piece)
  {"op":"pair","dir":"UP"|"DOWN"|"LEFT"|"RIGHT"}
                                        {"pair": [[r,c,t],[r,c,t]]} or {"pair": null}
                                        (selected dot, then its neighbour; remembered as the move)
  {"op":"swap"}                         {}  (swaps the remembered move)
  {"op":"set_off"}                      {"special": bool}  (sets off the move's special dots)
  {"op":"remove","move":true|false}     {"removed": [[r,c,t], ...]}
                                        (finds the matches and removes them, placing special
                                        dots; with the remembered move or as a cascade)
  {"op":"fill"}                         {}  (gravity and refill)
  {"op":"special_attack","kind":"Horizontal"|"Vertical"|"Bomb"|"SameType"}   {}
  {"op":"populate"}                     {}  (a new board: no run, a move, no special dot)
  {"op":"board"}                        {"cells": [[...]], "flags": [[...]]}  (empty cell = 0)

Answer: {"results": [...]}, or {"error": "..."} naming what is wrong; the lab then reads the
next line. Blank lines are skipped.

Example:
  {"cells": [[6,6,7,6],[8,9,6,9]], "ops": [{"op":"select","row":0,"col":3},
   {"op":"pair","dir":"LEFT"}, {"op":"swap"}, {"op":"remove","move":true}]}
  {"results":[{},{"pair":[[0,3,6],[0,2,7]]},{},{"removed":[[0,0,6],[0,1,6],[0,2,6]]}]})";

namespace {

using LabError = BoardLabRequest::Error;
// Short local names for the request class's static helpers, so the ops report faults in the same
// wording as the parser.
constexpr auto CheckKeys = &BoardLabRequest::CheckKeys;
constexpr auto RequiredString = &BoardLabRequest::RequiredString;
constexpr auto RequiredInt = &BoardLabRequest::RequiredInt;
constexpr auto Quoted = &BoardLabRequest::Quoted;

ordered_json Cell(const Dot& dot) {
    return ordered_json::array({dot.Position.Row, dot.Position.Column, static_cast<int>(dot.Type)});
}

// One request's board, generator and remembered move.
class LabSession {
public:
    // Copies the parsed arrays onto the board. The parser has already made sure that both sizes
    // are at least 1 and that `types` and `flags` hold rows * columns entries, so no index is
    // checked here. Each dot starts with no piece; Select links one on the first press.
    explicit LabSession(const BoardLabRequest& parsed)
        : random(parsed.seed), manager(parsed.rows, parsed.columns, random) {
        for (int32_t r = 0; r < parsed.rows; ++r) {
            for (int32_t c = 0; c < parsed.columns; ++c) {
                // Row-major index: on a board 4 columns wide, row 1, column 2 is 1 * 4 + 2 = 6.
                const size_t k = static_cast<size_t>(r * parsed.columns + c);
                manager.GetDotsBoard().SetDot(
                    Dot{parsed.types[k], DotPosition(r, c), nullptr, parsed.flags[k]}, r, c);
            }
        }
    }
    // Dots on the board hold raw pointers into `pieces`, so a session must stay the one owner of
    // both and is not copied.
    LabSession(const LabSession&) = delete;
    LabSession& operator=(const LabSession&) = delete;

    ordered_json Run(const json& op);

private:
    ordered_json Select(const json& op);
    ordered_json Pair(const json& op);
    ordered_json Remove(const json& op);
    ordered_json SpecialAttack(const json& op);
    ordered_json Board() const;

    // Must stay declared before `manager`: members are built in declaration order, and the
    // manager's constructor is handed this generator.
    SeededBoardRandom random;
    DotsBoardManager manager;
    // Set by a "pair" that finds two dots, read by "swap", "set_off" and "remove", and emptied by
    // a failed "pair" or by "populate".
    std::optional<DotsToSwap> move;
    // The lab's pieces are made when a dot is first pressed and kept for the whole request, so a
    // link from a removed dot never points at freed memory.
    std::deque<DotPrefab> pieces;
};

// Dispatches on the op's name. Ops without arguments are handled here, the others in their own
// method. Keys are checked before anything acts, so a misspelled argument is reported while the
// board is still unchanged. Faults are thrown as LabError without the op's index, which Answer
// puts in front.
ordered_json LabSession::Run(const json& op) {
    if (!op.is_object()) {
        throw LabError("must be an object such as {\"op\":\"matches\"}");
    }
    const std::string name = RequiredString(op, "op", "the op names listed in --help");
    if (name == "matches") {
        CheckKeys(op, {"op"}, name);
        ordered_json list = ordered_json::array();
        // More than a query: this search clears the explode flags, so a "board" op after it no
        // longer shows the flags that the request or an earlier op set.
        for (const auto& entry : manager.GetDotsBoard().FindDotsBoardMatches()) {
            list.push_back({entry.StartingMatchPosition.Row, entry.StartingMatchPosition.Column,
                            entry.EndingMatchPosition.Row, entry.EndingMatchPosition.Column});
        }
        // The JSON library turns a braced list into an object when every element is a pair
        // starting with a string; the other results are built the same way.
        return {{"matches", list}};
    }
    if (name == "occurrences") {
        CheckKeys(op, {"op"}, name);
        ordered_json counts = ordered_json::array();
        for (const auto& entry : manager.GetDotsBoard().GetDotTypeOccurences()) {
            counts.push_back(entry.Occurences);
        }
        return {{"occurrences", counts}};
    }
    if (name == "moves") {
        CheckKeys(op, {"op"}, name);
        return {{"normal", manager.HasNormalDotAvailableMoves()},
                {"special", manager.HasSpecialDotAvailableMoves()}};
    }
    if (name == "select") {
        return Select(op);
    }
    if (name == "pair") {
        return Pair(op);
    }
    if (name == "swap") {
        CheckKeys(op, {"op"}, name);
        if (!move) {
            throw LabError("swap: no move remembered; run a \"pair\" op that finds two dots first");
        }
        // The move stays remembered after the swap, because "set_off" and "remove" with "move":
        // true still need it.
        manager.SwapDots(*move);
        // An explicit empty object, since a default-constructed JSON value would be printed as
        // null instead of {}.
        return ordered_json::object();
    }
    if (name == "set_off") {
        CheckKeys(op, {"op"}, name);
        // Unlike "swap", a missing move is no error here: the empty optional is passed on as it
        // is. The move is dereferenced below only when the answer is true, so that answer must
        // imply that a move exists.
        const bool special = DotsBoardManager::HasSwappedSpecialDot(move);
        if (special) {
            manager.SetSpecialDotToExplode(*move);
        }
        return {{"special", special}};
    }
    if (name == "remove") {
        return Remove(op);
    }
    if (name == "fill") {
        CheckKeys(op, {"op"}, name);
        manager.FillInEmptyBoardDots();
        return ordered_json::object();
    }
    if (name == "special_attack") {
        return SpecialAttack(op);
    }
    if (name == "populate") {
        CheckKeys(op, {"op"}, name);
        // Tested up front so that a board too small for any move gets its own message, apart from
        // the case below where the size is fine but no suitable board was found.
        if (!DotsBoardManager::CanHoldAMove(manager.Rows(), manager.Columns())) {
            throw LabError("populate: a board of " + std::to_string(manager.Rows()) + " x " +
                           std::to_string(manager.Columns()) + " cannot hold a move");
        }
        if (!manager.PopulateBoard()) {
            throw LabError("populate: no board without runs and with a move was found");
        }
        // The remembered dots are copies from the board just replaced, so a later "swap" must not
        // use them.
        move.reset();
        return ordered_json::object();
    }
    if (name == "board") {
        CheckKeys(op, {"op"}, name);
        return Board();
    }
    throw LabError("unknown op " + Quoted(name));
}

// Presses the dot through its piece instead of setting a selection directly, so the manager learns
// of it through the event attached here. A "pair" op then starts from that dot.
ordered_json LabSession::Select(const json& op) {
    CheckKeys(op, {"op", "row", "col"}, "select");
    const int32_t row = RequiredInt(op, "row");
    const int32_t col = RequiredInt(op, "col");
    auto dot = manager.GetDot(row, col);
    if (!dot) {
        throw LabError("select: no dot at row " + std::to_string(row) + ", col " + std::to_string(col));
    }
    // Done on the first press only: a dot that already has a piece also has its event attached,
    // and attaching it again would be redundant.
    if (!dot->Prefab) {
        // A deque keeps its elements in place when it grows at the end, so pointers given to
        // earlier dots stay valid; a vector could move them.
        dot->Prefab = &pieces.emplace_back();
        manager.AttachDotEvent(*dot);
        // `dot` is a local value, so the new link reaches the board only by writing it back.
        manager.GetDotsBoard().SetDot(dot, row, col);
    }
    dot->Prefab->OnPointerDown();
    return ordered_json::object();
}

ordered_json LabSession::Pair(const json& op) {
    CheckKeys(op, {"op", "dir"}, "pair");
    const std::string choices = "\"UP\", \"DOWN\", \"LEFT\" or \"RIGHT\"";
    const std::string dir = RequiredString(op, "dir", choices);
    // The match is exact and case-sensitive: "up" falls through to NONE and is reported as an
    // error, not treated as a direction without a neighbour.
    const Direction direction = dir == "UP"      ? Direction::UP
                                : dir == "DOWN"  ? Direction::DOWN
                                : dir == "LEFT"  ? Direction::LEFT
                                : dir == "RIGHT" ? Direction::RIGHT
                                                 : Direction::NONE;
    if (direction == Direction::NONE) {
        throw LabError("\"dir\" must be one of " + choices + ", not " + Quoted(dir));
    }
    // Like the game, a move needs both dots; a press at the edge towards the outside makes none.
    move = manager.GetDotsToSwap(direction);
    if (!move || !move->IsComplete()) {
        // Also forgets the move of an earlier "pair", so a "swap" after a null pair fails instead
        // of repeating the old move.
        move.reset();
        return {{"pair", nullptr}};
    }
    return {{"pair", ordered_json::array({Cell(*move->SelectedDot), Cell(*move->DestinationDot)})}};
}

// Leaving out "move" means the same as false, a cascade. The remembered move is not cleared
// afterwards, so a script that goes on with cascades should leave "move" out or pass false from
// then on.
ordered_json LabSession::Remove(const json& op) {
    CheckKeys(op, {"op", "move"}, "remove");
    bool withMove = false;
    if (const auto found = op.find("move"); found != op.end()) {
        if (!found->is_boolean()) {
            throw LabError("\"move\" must be true or false");
        }
        withMove = found->get<bool>();
    }
    // Refused explicitly, because an empty move passed on would silently turn the request into a
    // cascade.
    if (withMove && !move) {
        throw LabError("remove: no move remembered; run a \"pair\" op first or pass \"move\": false");
    }
    std::vector<DotsMatchedPosition> matches;
    // Called to fill `matches`; its return value is not needed, since the list is passed on even
    // when it is empty.
    manager.HasMatchingDots(matches);
    ordered_json removed = ordered_json::array();
    for (const auto& dot : manager.RemoveMatchedDots(matches, withMove ? move : std::nullopt)) {
        removed.push_back(Cell(dot));
    }
    return {{"removed", removed}};
}

// The four kinds take no position: the request can choose only the kind, and an unknown one is
// rejected before any attack runs.
ordered_json LabSession::SpecialAttack(const json& op) {
    CheckKeys(op, {"op", "kind"}, "special_attack");
    const std::string choices = "\"Horizontal\", \"Vertical\", \"Bomb\" or \"SameType\"";
    const std::string kind = RequiredString(op, "kind", choices);
    if (kind == "Horizontal") {
        manager.ExecuteSpecialAttackHorizontal();
    } else if (kind == "Vertical") {
        manager.ExecuteSpecialAttackVertical();
    } else if (kind == "Bomb") {
        manager.ExecuteSpecialAttackBomb();
    } else if (kind == "SameType") {
        manager.ExecuteSpecialAttackSameType();
    } else {
        throw LabError("\"kind\" must be one of " + choices + ", not " + Quoted(kind));
    }
    return ordered_json::object();
}

// Writes the board in the shape a request uses, so "cells" and "flags" can be pasted into a new
// request as long as no cell is empty. An empty cell is written as 0 in both arrays, and the
// parser refuses 0 as a dot type.
ordered_json LabSession::Board() const {
    ordered_json cells = ordered_json::array();
    ordered_json flags = ordered_json::array();
    for (int32_t r = 0; r < manager.Rows(); ++r) {
        ordered_json cellRow = ordered_json::array();
        ordered_json flagRow = ordered_json::array();
        for (int32_t c = 0; c < manager.Columns(); ++c) {
            const auto dot = manager.GetDot(r, c);
            cellRow.push_back(dot ? static_cast<int>(dot->Type) : 0);
            flagRow.push_back(dot && dot->HasToExplode ? 1 : 0);
        }
        cells.push_back(cellRow);
        flags.push_back(flagRow);
    }
    return {{"cells", cells}, {"flags", flags}};
}

} // namespace

// Builds a new session for each line, so no board, generator state or move carries over from one
// request to the next. An answer is all or nothing: if the third op fails, the results of the
// first two are dropped and only the error is returned.
ordered_json BoardLab::Answer(const std::string& line) {
    try {
        const BoardLabRequest request = BoardLabRequest::Parse(json::parse(line));
        LabSession session(request);
        ordered_json results = ordered_json::array();
        for (size_t k = 0; k < request.ops.size(); ++k) {
            try {
                results.push_back(session.Run(request.ops[k]));
            } catch (const LabError& error) {
                // Adds the zero-based position, so a failing second op reads "ops[1]: swap: no
                // move remembered; ...".
                throw LabError("ops[" + std::to_string(k) + "]: " + error.what());
            }
        }
        return {{"results", results}};
    } catch (const json::parse_error& error) {
        // The library's message opens with its own error code in brackets, which tells a reader nothing.
        std::string message = error.what();
        // For example "[json.exception.parse_error.101] parse error at ..." becomes "parse error
        // at ...". A message without such a bracketed opening is kept whole.
        if (const auto close = message.find("] "); message.starts_with("[") && close != std::string::npos) {
            message.erase(0, close + 2);
        }
        return {{"error", "not JSON: " + message}};
    } catch (const std::exception& error) {
        // Must come after the parse_error handler, which is a more specific type. It takes the
        // request's own errors as well as other standard exceptions, so one bad line does not end
        // the loop in Run.
        return {{"error", error.what()}};
    }
}

void BoardLab::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        // The carriage return counts as blank because getline strips only the newline, which
        // leaves it on lines with Windows endings.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // dump() without an indent escapes newlines inside strings, so an answer stays on one
        // line. Flushing each time lets a program at the other end of a pipe read it before
        // sending its next request.
        out << Answer(line).dump() << '\n' << std::flush;
    }
}
