#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "apps/halvane-sim/SimCommands.h"

int main(int argc, char** argv) {
    CLI::App app("halvane-sim: the Halvane Heroes simulator for designers and testers");
    app.require_subcommand(1);

    // A new subcommand adds one line here and one file beside this one.
    const std::vector<std::pair<std::string, SimCommand>> commands = {
        {"board", AddBoardCommand(app)},
        {"play", AddPlayCommand(app)},
    };

    CLI11_PARSE(app, argc, argv);
    for (const auto& [name, run] : commands) {
        if (app.got_subcommand(name)) {
            return run();
        }
    }
    return 1;
}
