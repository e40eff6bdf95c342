#pragma once

#include <functional>

#include <CLI/CLI.hpp>

// A subcommand registers its options on the app and returns what to run when it is chosen; the
// function returns the process's exit code.
using SimCommand = std::function<int()>;

SimCommand AddBoardCommand(CLI::App& app);
SimCommand AddPlayCommand(CLI::App& app);
