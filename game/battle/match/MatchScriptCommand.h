#pragma once
// The match's commands for automation scripts (`game match ...`):
//   game match autoplay on|off   the greedy bot makes every move of the player from now on
// Answers nothing for a command that is not the match's, otherwise empty when done or what went
// wrong.

#include <optional>
#include <string>

std::optional<std::string> RunMatchScriptCommand(const std::string& command);
