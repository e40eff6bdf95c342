/*
 * Registers the board subcommand with its request format as help footer and returns the function
 * that hands stdin and stdout to BoardLab.
 */
#include <iostream>

#include "apps/halvane-sim/SimCommands.h"
#include "game/board/lab/BoardLab.h"

SimCommand AddBoardCommand(CLI::App& app) {
    CLI::App* board =
        app.add_subcommand("board", "Board lab: JSON requests on stdin, JSON answers on stdout");
    board->footer(BoardLab::FORMAT);
    return [] {
        std::ios::sync_with_stdio(false);
        BoardLab::Run(std::cin, std::cout);
        return 0;
    };
}
