#pragma once
// The heroes' commands for automation scripts (`game hero ...`):
//   game hero buy ID [SECONDS]   asks the backend's "buyHero" for the hero and holds the script
//                                until it answers (10 s by default); a refusal fails the line
// Only the backend changes: the game shows the hero bought after its next load (a second start
// of the player, `# then-run:`), as a purchase made on another device would be.
//
// Answers nothing for a command that is not the heroes'.

#include "engine/headless/ScriptRunner.h"

#include <optional>
#include <string>

std::optional<engine::GameWait> RunHeroScriptCommand(const std::string& command);
