#pragma once
// The match's commands for automation scripts (`game match ...`):
//   game match autoplay on|off   the greedy bot makes every move of the player from now on
//   game match story STAGE LEVEL opens that story level (stage 1 to 3, level from 0) as the
//                                level selection does
// Answers nothing for a command that is not the match's, otherwise empty when done or what went
// wrong.

#include <optional>
#include <string>

std::optional<std::string> RunMatchScriptCommand(const std::string& command);
