#pragma once
// The wall clock's command for automation scripts (`game clock ...`):
//   game clock wait-period SECONDS TIMEOUT   holds the script until a new UTC period of SECONDS
//                                            starts (the clock is in the first second of one);
//                                            fails after TIMEOUT seconds
// Headless frames run faster than the clock, while the backend's periods (a shortened
// leaderboard week) follow the clock: a script that must act inside one period waits for its
// start. Periods are counted from the Unix epoch, so any length that divides a day (or four
// days, the leaderboard's Monday) lines up with the backend's.
//
// Answers nothing for a command that is not the clock's.

#include "engine/headless/ScriptRunner.h"

#include <chrono>
#include <optional>
#include <string>

std::optional<engine::GameWait> RunClockScriptCommand(const std::string& command,
                                                      std::chrono::system_clock::time_point now);
std::optional<engine::GameWait> RunClockScriptCommand(const std::string& command);
