#pragma once
// The hero screens' commands for automation scripts:
//   game customize open HERO    opens the customize panel for that catalog hero over the catalog,
//                               as touching its card there does
//   game purchases answered     holds the script until no purchase or equip of the customize panel
//                               or the portrait screen waits for the backend's answer (a button
//                               that the new balances leave greyed gives nothing to wait for)
// Each answers nothing for a command that is not its own; the first answers empty when done or
// what went wrong.

#include "engine/headless/ScriptRunner.h"

#include <optional>
#include <string>

std::optional<std::string> RunCustomizeScriptCommand(const std::string& command);
std::optional<engine::GameWait> RunPurchasesScriptWait(const std::string& command);
