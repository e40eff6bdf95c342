#pragma once
// The wheel's command for automation scripts (`game wheel ...`):
//   game wheel wait-prize-shown SECONDS   holds the script until the backend granted a spin's
//                                   prize in this run, the top menu shows the session's coins and
//                                   gems, and the open wheel's button is locked with the wait
//                                   counting down on it (the ad plays in real time)
// The prize is drawn by the backend, so a script cannot name the figures it must see.
//
// Answers nothing for a command that is not the wheel's.

#include "engine/headless/ScriptRunner.h"

#include <optional>
#include <string>

std::optional<engine::GameWait> RunWheelScriptCommand(const std::string& command);
