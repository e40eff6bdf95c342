/*
 * Sends JSON requests to the board lab at three levels: single requests to BoardLab::Answer, a
 * stream of lines to BoardLab::Run, and a file piped into the built program. A request describes a
 * board and a list of ops that run in order on it, so later ops see what earlier ones changed and
 * a remembered selection or pair carries over. A bad request must yield an answer holding an
 * error, and must not disturb the lines after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/board/lab/BoardLab.h"
#include "support/TempFolder.h"

namespace {

struct LabCase {
    const char* name;
    const char* request;
    // The exact compact text of the answer, so the order of keys and the spacing matter as well as
    // the values.
    const char* answer;
    friend void PrintTo(const LabCase& c, std::ostream* out) { *out << c.name; }
};

class BoardLabAnswerTest : public testing::TestWithParam<LabCase> {};

// Matches are written as start row, start column, end row, end column, while pair and removed
// entries are row, column, type. In the run-of-four case, select picks the 6 at (1, 2), pair finds
// the 7 below it, and swap completes 6, 6, 6, 6 in row 2. The remove op lists those four dots and
// leaves a 3 at (2, 2), where the 6 landed; emptied cells read 0.
TEST_P(BoardLabAnswerTest, AnswersEachOpInOrderOnOneBoard) {
    EXPECT_EQ(BoardLab::Answer(GetParam().request).dump(), GetParam().answer);
}

// Types: 2 row-clearing, 3 column-clearing, 4 same-type, 5 bomb, 6 to 9 Hero1 to Hero4.
INSTANTIATE_TEST_SUITE_P(
    Requests, BoardLabAnswerTest,
    testing::Values(
        LabCase{"MatchesClearTheFlags",
                R"({"cells": [[6,6,6,7],[8,9,8,5]], "flags": [[0,0,1,0],[0,0,0,1]],
                    "ops": [{"op":"matches"}, {"op":"matches"}]})",
                R"({"results":[{"matches":[[0,0,0,2],[1,3,1,3]]},{"matches":[[0,0,0,2]]}]})"},
        LabCase{"OccurrencesInFixedOrder", R"({"cells": [[9,9,6],[2,7,4]], "ops": [{"op":"occurrences"}]})",
                R"({"results":[{"occurrences":[1,1,0,2]}]})"},
        LabCase{"Moves", R"({"cells": [[6,6,7],[7,8,6]], "ops": [{"op":"moves"}]})",
                R"({"results":[{"normal":true,"special":false}]})"},
        LabCase{
            "MoveThatMakesARunOfFourLeavesTheLineDotWhereTheMovedDotLies",
            R"({"cells": [[7,8,9,7,8],[8,9,6,8,9],[6,6,7,6,7]],
                    "ops": [{"op":"select","row":1,"col":2}, {"op":"pair","dir":"DOWN"}, {"op":"swap"},
                            {"op":"remove","move":true}, {"op":"board"}]})",
            R"({"results":[{},{"pair":[[1,2,6],[2,2,7]]},{},)"
            R"({"removed":[[2,0,6],[2,1,6],[2,2,6],[2,3,6]]},)"
            R"({"cells":[[7,8,9,7,8],[8,9,7,8,9],[0,0,3,0,7]],"flags":[[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]}]})"},
        LabCase{"SameTypeDotSwappedWithAColourSetsItOff",
                R"({"cells": [[6,7,8],[4,7,9],[7,8,6]],
                    "ops": [{"op":"select","row":1,"col":0}, {"op":"pair","dir":"RIGHT"}, {"op":"swap"},
                            {"op":"set_off"}, {"op":"board"}, {"op":"remove","move":true}]})",
                R"({"results":[{},{"pair":[[1,0,4],[1,1,7]]},{},{"special":true},)"
                R"({"cells":[[6,7,8],[7,4,9],[7,8,6]],"flags":[[0,1,0],[1,1,0],[1,0,0]]},)"
                R"({"removed":[[0,1,7],[1,0,7],[1,1,4],[2,0,7]]}]})"},
        LabCase{
            "NormalMoveSetsNothingOff",
            R"({"cells": [[6,7],[8,9]], "ops": [{"op":"select","row":0,"col":0}, {"op":"pair","dir":"DOWN"},
                    {"op":"set_off"}, {"op":"remove","move":false}]})",
            R"({"results":[{},{"pair":[[0,0,6],[1,0,8]]},{"special":false},{"removed":[]}]})"},
        LabCase{"PairTowardsTheEdgeIsNull",
                R"({"cells": [[6,7],[8,9]], "ops": [{"op":"pair","dir":"UP"}, {"op":"select","row":0,"col":1},
                    {"op":"pair","dir":"UP"}, {"op":"select","row":1,"col":1}, {"op":"pair","dir":"LEFT"}]})",
                R"({"results":[{"pair":null},{},{"pair":null},{},{"pair":[[1,1,9],[1,0,8]]}]})"},
        LabCase{
            "SpecialAttackUsesTheOnlyNormalCells",
            R"({"cells": [[2,5,6],[4,6,7]], "ops": [{"op":"special_attack","kind":"Vertical"}, {"op":"board"}]})",
            R"({"results":[{},{"cells":[[2,5,3],[4,3,3]],"flags":[[0,0,0],[0,0,0]]}]})"},
        LabCase{
            "SpecialAttackWithTooFewNormalCellsPlacesNothing",
            R"({"cells": [[2,5,3],[4,6,5]], "ops": [{"op":"special_attack","kind":"Bomb"}, {"op":"board"}]})",
            R"({"results":[{},{"cells":[[2,5,3],[4,6,5]],"flags":[[0,0,0],[0,0,0]]}]})"},
        LabCase{"PopulatedBoardHasNoRunAndAMove",
                R"({"cells": [[6,6,6,6],[6,6,6,6],[6,6,6,6]], "seed": 9,
                    "ops": [{"op":"populate"}, {"op":"matches"}, {"op":"moves"}]})",
                R"({"results":[{},{"matches":[]},{"normal":true,"special":false}]})"}),
    [](const auto& info) { return info.param.name; });

struct ErrorCase {
    const char* name;
    const char* request;
    // A part of the message is enough, so a case can name the faulty place without fixing the
    // whole wording.
    const char* error; // what the message must name
    friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }
};

class BoardLabErrorTest : public testing::TestWithParam<ErrorCase> {};

// The error replaces the whole answer. In UnknownOp the first op is valid, yet its result is
// dropped and "error" is the single key.
TEST_P(BoardLabErrorTest, NamesWhatIsWrong) {
    const auto answer = BoardLab::Answer(GetParam().request);
    // Has to stop the test here: answer is const, and reading a missing key of a const JSON object
    // with [] is undefined.
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer.size(), 1u);
    EXPECT_NE(answer["error"].get<std::string>().find(GetParam().error), std::string::npos) << answer.dump();
}

// Places are given as row then column, counted from 0, so cells[0][1] is the second cell of the
// first row. Errors inside the op list name the op's index. SwapWithoutAMove fails at ops[1] and
// not at ops[0], because a pair with nothing selected is a valid op that answers null and leaves
// no move to swap.
INSTANTIATE_TEST_SUITE_P(
    Requests, BoardLabErrorTest,
    testing::Values(
        ErrorCase{"NotJson", "nonsense", "not JSON"}, ErrorCase{"NotAnObject", "[1,2]", "JSON object"},
        ErrorCase{"MissingCells", R"({"ops":[]})", "missing \"cells\""},
        ErrorCase{"NoRows", R"({"cells":[], "ops":[]})", "non-empty"},
        ErrorCase{"RowOfTheWrongLength", R"({"cells":[[6,7,8],[6,7]], "ops":[]})",
                  "cells row 1 has 2 cells, row 0 has 3"},
        ErrorCase{"TypeAboveTheRange", R"({"cells":[[6,10]], "ops":[]})",
                  "cells[0][1]: type 10 is out of range 2 to 9"},
        ErrorCase{"EmptyTypeIsNoCell", R"({"cells":[[1,6]], "ops":[]})",
                  "cells[0][0]: type 1 is out of range"},
        ErrorCase{"TypeNotANumber", R"({"cells":[[6,"7"]], "ops":[]})", "cells[0][1] must be a dot type"},
        ErrorCase{"FlagsOfAnotherShape", R"({"cells":[[6,7]], "flags":[[0]], "ops":[]})",
                  "flags row 0 must hold 2"},
        ErrorCase{"FlagNotZeroOrOne", R"({"cells":[[6,7]], "flags":[[0,2]], "ops":[]})",
                  "flags[0][1] must be 0 or 1"},
        ErrorCase{"NegativeSeed", R"({"cells":[[6]], "seed":-1, "ops":[]})", "\"seed\""},
        ErrorCase{"MissingOps", R"({"cells":[[6]]})", "missing \"ops\""},
        ErrorCase{"MisspeltKey", R"({"cells":[[6]], "flag":[[1]], "ops":[]})", "unknown key \"flag\""},
        ErrorCase{"UnknownOp", R"({"cells":[[6]], "ops":[{"op":"matches"},{"op":"jump"}]})",
                  "ops[1]: unknown op \"jump\""},
        ErrorCase{"OpNotAnObject", R"({"cells":[[6]], "ops":["matches"]})", "ops[0]: must be an object"},
        ErrorCase{"SelectOutsideTheBoard", R"({"cells":[[6]], "ops":[{"op":"select","row":1,"col":0}]})",
                  "no dot at row 1, col 0"},
        ErrorCase{"SelectWithoutAColumn", R"({"cells":[[6]], "ops":[{"op":"select","row":0}]})", "\"col\""},
        ErrorCase{"UnknownDirection", R"({"cells":[[6]], "ops":[{"op":"pair","dir":"NORTH"}]})",
                  "not \"NORTH\""},
        ErrorCase{"SwapWithoutAMove", R"({"cells":[[6,7]], "ops":[{"op":"pair","dir":"UP"},{"op":"swap"}]})",
                  "ops[1]: swap: no move remembered"},
        ErrorCase{"RemoveFlagNotABool", R"({"cells":[[6]], "ops":[{"op":"remove","move":"yes"}]})",
                  "\"move\" must be true or false"},
        ErrorCase{"UnknownSpecialKind", R"({"cells":[[6]], "ops":[{"op":"special_attack","kind":"Laser"}]})",
                  "not \"Laser\""},
        ErrorCase{"PopulateABoardWithoutRoomForAMove",
                  R"({"cells":[[6,7,8,9,6]], "ops":[{"op":"populate"}]})",
                  "a board of 1 x 5 cannot hold a move"}),
    [](const auto& info) { return info.param.name; });

// The seed is part of the request, so answering the same text twice must give equal answers,
// including the filled and the populated board.
TEST(BoardLab, SeededFillAndPopulateReplay) {
    // No matches op is needed before remove, which finds the runs itself: here the row of three 6s
    // at the bottom.
    const char* request = R"({"cells": [[6,7,8],[7,8,9],[6,6,6]], "seed": 7,
        "ops": [{"op":"remove","move":false}, {"op":"fill"}, {"op":"board"}, {"op":"populate"}, {"op":"board"}]})";
    const auto first = BoardLab::Answer(request);
    ASSERT_TRUE(first.contains("results")) << first.dump();
    EXPECT_EQ(first, BoardLab::Answer(request));
    // Index 2 is the first board op, after remove and fill. The old rows 0 and 1 have moved down
    // one row, and row 0 holds new dots.
    const auto& filled = first["results"][2]["cells"];
    EXPECT_EQ(filled[1], (nlohmann::ordered_json{6, 7, 8}));
    EXPECT_EQ(filled[2], (nlohmann::ordered_json{7, 8, 9})) << "the dots above fall into the emptied row";
    for (const auto& type : filled[0]) {
        // Types 2 to 5 are special dots, and a refill must bring in colours alone.
        EXPECT_GE(type.get<int>(), 6);
    }
}

TEST(BoardLab, MalformedLineIsAnsweredAndTheNextLineStillWorks) {
    std::istringstream in("{\"cells\": [[6,7],[8]], \"ops\": []}\n\n   \nnot json\n"
                          "{\"cells\": [[6,7]], \"ops\": [{\"op\":\"occurrences\"}]}\n");
    std::ostringstream out;
    BoardLab::Run(in, out);
    EXPECT_EQ(
        out.str(),
        "{\"error\":\"cells row 1 has 1 cells, row 0 has 2\"}\n"
        "{\"error\":\"not JSON: parse error at line 1, column 2: syntax error while parsing value - invalid "
        "literal; last read: 'no'\"}\n"
        "{\"results\":[{\"occurrences\":[1,1,0,0]}]}\n");
}

// Runs the program through the shell, which is what makes a redirection such as "board < file"
// work. It returns what was written to standard output; the exit status is not looked at. If the
// pipe cannot be opened the result is empty, and the comparisons in the test then fail.
std::string RunProgram(const std::string& arguments) {
    std::string output;
    FILE* pipe = popen((std::string(HALVANE_SIM_PROGRAM) + " " + arguments).c_str(), "r");
    if (!pipe) {
        return output;
    }
    char buffer[4096];
    size_t read = 0;
    // fread may return less than a full buffer, so just the bytes read are appended, and 0 ends
    // the loop at the end of the output.
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, read);
    }
    // Waits for the program to finish and releases the pipe.
    pclose(pipe);
    return output;
}

TEST(BoardLabProgram, AnswersStandardInputLineByLineAndDocumentsTheFormat) {
    // Declared before the file is written and kept until the end of the test, so the folder is
    // there while the program reads from it.
    const support::TempFolder folder("board-lab");
    const auto input = folder.path / "requests.jsonl";
    {
        // The inner block closes the stream, which flushes the requests to disk before the program
        // opens the file.
        std::ofstream file(input);
        file << "{\"cells\": [[6,6,6]], \"ops\": [{\"op\":\"matches\"}]}\n"
             << "{\"cells\": [[6]], \"ops\": [{\"op\":\"nope\"}]}\n"
             << "{\"cells\": [[2,6]], \"ops\": [{\"op\":\"moves\"}]}\n";
    }
    // The unknown op sits in the middle on purpose: the third request must still be answered. Its
    // 1 by 2 board is too small for a normal move, but the row-clearing dot alone makes special
    // true.
    EXPECT_EQ(RunProgram("board < " + input.string()),
              "{\"results\":[{\"matches\":[[0,0,0,2]]}]}\n"
              "{\"error\":\"ops[0]: unknown op \\\"nope\\\"\"}\n"
              "{\"results\":[{\"normal\":false,\"special\":true}]}\n");

    // Looks for the request keys, two of the ops and the word error, so the help text cannot lose
    // them unnoticed.
    const std::string help = RunProgram("board --help");
    for (const char* part :
         {"\"cells\"", "\"flags\"", "\"seed\"", "\"special_attack\"", "\"populate\"", "error"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

} // namespace
