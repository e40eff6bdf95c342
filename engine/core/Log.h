#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's platform log: plain developer lines and warnings on stderr, nothing else.
// Safe from any thread.
void Log(std::string_view message);
void LogWarning(std::string_view message);

struct LogLine {
    bool warning = false;
    std::string text;
};

// While one of these exists, log lines are kept in it instead of going to stderr, so a test
// can check what was logged. Captures nest; the newest one receives the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    bool Contains(std::string_view fragment) const;

private:
    LogCapture* previous = nullptr;
    std::vector<LogLine> captured;
    friend void Write(bool, std::string_view);
};

} // namespace engine
