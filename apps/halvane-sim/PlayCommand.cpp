// `halvane-sim play`: its options, the levels they choose and the printed table; the matches
// themselves are sim::MatchSimulation's.

#include "apps/halvane-sim/SimCommands.h"

#include "game/data/rules/HeroRules.h"
#include "sim/MatchSimulation.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using sim::MatchSimulation;
using sim::PlayTally;

// The values the flags are parsed into. Stages count from 1 and levels from 0, and settings goes
// to the simulation as a whole, while the other fields steer only this command.
struct PlayOptions {
    std::string mode = "story";
    int stage = 1;
    int level = 0;
    int matches = 200;
    bool allLevels = false;
    MatchSimulation::Settings settings;
};

// Only a failed player load and a refused team add the detail in why; the other named steps have a
// fixed text.
std::string StartFailureText(const MatchSimulation::Failure& failure) {
    using Step = MatchSimulation::Failure::Step;
    switch (failure.step) {
    case Step::Folder:
        return "no temporary folder";
    case Step::Content:
        return "the server content could not be copied";
    case Step::Backend:
        return "the embedded backend did not start";
    case Step::LoadPlayer:
        return "loading the player failed: " + failure.why;
    case Step::Team:
        return "--team: " + failure.why;
    }
    return failure.why;
}

// The column widths have to match those in PrintRow. The two formats differ in the moves column, 8
// wide for endless and 10 for story.
void PrintHeader(bool endless) {
    std::printf(endless ? "%-8s %-8s %8s %10s %8s %10s %9s %9s\n" : "%-8s %-8s %8s %10s %10s %10s %9s %9s\n",
                "stage", endless ? "" : "level", "matches", endless ? "score" : "win rate", "moves",
                "lives left", "s/match", "p90 s");
}

void PrintRow(const std::string& stage, const std::string& level, const PlayTally& t, bool endless) {
    // With no match played the divisor becomes 1, which avoids a division by zero. Being a double,
    // it also keeps the averages below from being cut to whole numbers.
    const double n = t.matches > 0 ? t.matches : 1;
    if (endless) {
        std::printf("%-8s %-8s %8d %10.1f %8.1f %10.2f %9.1f %9.1f\n", stage.c_str(), level.c_str(),
                    t.matches, t.score / n, t.moves / n, t.livesLeft / n, t.MeanSeconds(), t.P90Seconds());
    } else {
        // The win rate takes 9 places plus the percent sign, which fills the header's 10: 130 wins
        // in 200 matches print as 65.0%.
        std::printf("%-8s %-8s %8d %9.1f%% %10.1f %10.2f %9.1f %9.1f\n", stage.c_str(), level.c_str(),
                    t.matches, 100.0 * t.wins / n, t.moves / n, t.livesLeft / n, t.MeanSeconds(),
                    t.P90Seconds());
    }
    if (t.unfinished > 0) {
        std::printf("  (%d matches did not end within %d steps)\n", t.unfinished,
                    MatchSimulation::MAX_STEPS_PER_MATCH);
    }
}

// What to play: one level, every level of every stage, or the endless mode (stage 0); empty when
// the options name no level.
std::vector<std::pair<int, int>> ChosenLevels(MatchSimulation& simulation, const PlayOptions& options) {
    // Each pair is a stage and a level index within it, and each becomes one row of the table.
    std::vector<std::pair<int, int>> levels;
    if (options.mode == "endless") {
        // A placeholder: RunPlay does not read the numbers in endless mode, but it needs one entry
        // to play one row and to tell this from an empty choice.
        levels.emplace_back(0, 0);
    } else if (options.allLevels) {
        // With --all-levels the values of --stage and --level play no part; rows come out by
        // stage, then by level index.
        for (int stage = 1; stage <= 3; ++stage) {
            for (int i = 0; i < static_cast<int>(simulation.StageLevels(stage)->size()); ++i) {
                levels.emplace_back(stage, i);
            }
        }
    } else {
        // The list may be null, and the index has to lie below its size: in a stage of 10 levels,
        // 9 is the last one accepted and 10 leaves the result empty.
        const auto* list = simulation.StageLevels(options.stage);
        if (list != nullptr && options.level >= 0 && options.level < static_cast<int>(list->size())) {
            levels.emplace_back(options.stage, options.level);
        }
    }
    return levels;
}

// Returns 2 for options that cannot be played, 1 when the simulation does not start, and 0 once
// the table is printed, whatever the matches' results. The mode and team are checked first because
// they need no running backend.
int RunPlay(const PlayOptions& options) {
    const bool endless = options.mode == "endless";
    if (!endless && options.mode != "story") {
        std::cerr << "halvane-sim play: --mode is story or endless\n";
        return 2;
    }
    const std::vector<std::string>& team = options.settings.team;
    // A set keeps one copy of each id, so a, b, b, c shrinks from 4 to 3 and is refused. An empty
    // team compares 0 with 0 and passes, which leaves --team optional.
    if (std::set<std::string>(team.begin(), team.end()).size() != team.size()) {
        std::cerr << "halvane-sim play: --team names a hero twice\n";
        return 2;
    }
    MatchSimulation::Failure failure;
    // A null result means the start failed, and failure then tells at which step.
    std::unique_ptr<MatchSimulation> simulation = MatchSimulation::Start(options.settings, failure);
    if (!simulation) {
        std::cerr << "halvane-sim play: " << StartFailureText(failure) << "\n";
        return 1;
    }
    // The level lists come from the simulation, so a level number out of range can only be noticed
    // after the start. It still returns 2, as other refused options do.
    const std::vector<std::pair<int, int>> levels = ChosenLevels(*simulation, options);
    if (levels.empty()) {
        std::cerr << "halvane-sim play: no level " << options.level << " in stage " << options.stage << "\n";
        return 2;
    }

    // The clock starts after the simulation is up, so the matches per second at the end leave out
    // the time spent on starting.
    const auto started = std::chrono::steady_clock::now();
    int played = 0;
    PrintHeader(endless);
    for (const auto& [stage, index] : levels) {
        std::string levelName = "-";
        PlayTally tally;
        if (endless) {
            tally = simulation->PlayEndless(options.matches);
        } else {
            // The label joins the index and the enemies' level: index 4 with EnemyLevel 7 is
            // printed as "4 L7".
            const LevelListItemElement& level =
                (*simulation->StageLevels(stage))[static_cast<std::size_t>(index)];
            levelName = std::to_string(index) + " L" + std::to_string(level.EnemyLevel);
            tally = simulation->PlayStory(stage, index, options.matches);
        }
        // Adds up what the tallies report, not the number asked for, so the closing rate rests on
        // the matches counted.
        played += tally.matches;
        PrintRow(endless ? "endless" : "Stage" + std::to_string(stage), levelName, tally, endless);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // 200 matches in 4 seconds print as 50.0 per second; a measured time of zero prints 0.0
    // instead of dividing by it.
    std::printf("%d matches in %.2f s: %.1f matches per second\n", played, seconds,
                seconds > 0 ? played / seconds : 0.0);
    std::printf("s/match, p90 s: real time of a match at speed 1x, its waits plus %.1f s of "
                "thinking per move\n",
                options.settings.thinkSeconds);
    return 0;
}

} // namespace

SimCommand AddPlayCommand(CLI::App& app) {
    // The parser keeps references to these fields and writes them after this function has
    // returned. The options are therefore shared with the returned command, which has to stay
    // alive until parsing is over.
    auto options = std::make_shared<PlayOptions>();
    MatchSimulation::Settings& settings = options->settings;
    CLI::App* play = app.add_subcommand("play", "Real matches without a window: the game's match controller "
                                                "against the embedded backend, played by a greedy bot");
    play->add_option("--mode", options->mode, "story or endless")->check(CLI::IsMember({"story", "endless"}));
    play->add_option("--stage", options->stage, "story stage, 1 to 3")->check(CLI::Range(1, 3));
    play->add_option("--level", options->level, "story level within the stage, from 0");
    play->add_option("--matches", options->matches, "matches per level")->check(CLI::PositiveNumber);
    play->add_option("--seed", settings.seed, "seed of the board's and the fights' random numbers");
    play->add_flag("--all-levels", options->allLevels, "every level of every stage, one row each");
    play->add_option("--hero-level", settings.heroLevel,
                     "the starting heroes levelled up to this level for every match (default 1)")
        ->check(CLI::Range(1, HeroRules::MAX_HERO_LEVEL));
    play->add_option(
            "--think-seconds", settings.thinkSeconds,
            "the player's assumed thinking before each move, added to the seconds per match (default 2)")
        ->check(CLI::NonNegativeNumber);
    // The delimiter splits a single argument, so "a,b,c,d" counts as the four values expected, and
    // a list of three is refused while parsing.
    play->add_option("--team", settings.team,
                     "four catalog hero ids, one per slot (id,id,id,id), bought for the player first")
        ->delimiter(',')
        ->expected(4);
    play->add_flag("--every-frame", settings.everyFrame,
                   "step every frame at 60 per second as the window does, not straight to each wait: "
                   "slower, the same figures");
    play->add_flag("--verbose", settings.verbose, "the game's log on stderr");
    // Captures the shared pointer by value, which keeps the options alive; their values are read
    // only when the command runs, after parsing.
    return [options] { return RunPlay(*options); };
}
