/*
 * Writes log lines to stderr or, while a capture exists, into the newest one instead. One mutex
 * guards both the active capture and the captured lines. Captures nest by remembering the previous
 * one, so they must be destroyed in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex logMutex;
LogCapture* activeCapture = nullptr;
} // namespace

void Write(bool warning, std::string_view message) {
    std::lock_guard lock(logMutex);
    if (activeCapture) {
        activeCapture->captured.push_back({warning, std::string(message)});
        return;
    }
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", warning ? "Warning: " : "", static_cast<int>(message.size()),
                 message.data());
}

void Log(std::string_view message) { Write(false, message); }
void LogWarning(std::string_view message) { Write(true, message); }

LogCapture::LogCapture() {
    std::lock_guard lock(logMutex);
    previous = activeCapture;
    activeCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    activeCapture = previous;
}

// Returns a copy, because other threads may still be adding lines.
std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(logMutex);
    return captured;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(logMutex);
    for (const auto& l : captured) {
        if (l.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace engine
