#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The board lab: one JSON request per line in, one JSON answer per line out, so a designer or a
// tester can set up any board situation and watch the rules act on it. `halvane-sim board` runs it
// over standard input and output; the format is BoardLab::FORMAT.
//
//   std::istringstream in(R"({"cells": [[6,6,7],[7,8,6]], "ops": [{"op": "moves"}]})");
//   BoardLab::Run(in, std::cout);   // {"results":[{"normal":false,"special":false}]}
class BoardLab {
public:
    // The request format, as `halvane-sim board --help` prints it.
    static const char* const FORMAT;

    // Answers every non-blank line in turn; a malformed line gets an error answer and the lab goes on.
    static void Run(std::istream& in, std::ostream& out);
    // The answer to one request line: {"results": [...]} or {"error": "..."}.
    static nlohmann::ordered_json Answer(const std::string& line);
};
