/*
 * Judges whether a given instant lies in the first second of a period counted from the Unix epoch,
 * and reports that as a GameWait. Each call looks at one instant and does not block. The time is a
 * parameter, so a result can be reproduced; the shorter overload passes the system clock.
 */
#include "game/shell/scene/ClockScriptCommand.h"

#include <sstream>
#include <vector>

namespace {
constexpr const char* USAGE = "game clock wait-period SECONDS TIMEOUT";
} // namespace

std::optional<engine::GameWait> RunClockScriptCommand(const std::string& command,
                                                      std::chrono::system_clock::time_point now) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    if (words.empty() || words[0] != "clock") {
        return std::nullopt;
    }
    engine::GameWait wait;
    long long period = 0;
    double timeout = 0;
    bool parsed = words.size() == 4 && words[1] == "wait-period";
    if (parsed) {
        std::istringstream numbers(words[2] + " " + words[3]);
        // A period of zero must be refused here, because the remainder below divides by it.
        parsed = static_cast<bool>(numbers >> period >> timeout) && period > 0 && timeout >= 0;
    }
    if (!parsed) {
        wait.error = "unknown clock command '" + command + "' (known: " + USAGE + ")";
        return wait;
    }
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // For a period of 60 at 125000 ms, 125000 % 60000 = 5000: not satisfied, "5 s into a period of
    // 60 s". At 120500 ms the remainder is 500, which satisfies the wait.
    const long long intoPeriod = millis % (period * 1000);
    wait.timeoutSeconds = static_cast<float>(timeout);
    wait.satisfied = intoPeriod < 1000;
    wait.seen = std::to_string(intoPeriod / 1000) + " s into a period of " + std::to_string(period) + " s";
    return wait;
}

std::optional<engine::GameWait> RunClockScriptCommand(const std::string& command) {
    return RunClockScriptCommand(command, std::chrono::system_clock::now());
}
