/*
 * Holds the process-wide switches; Quit only records the request and its exit code, and stops
 * nothing itself.
 */
#include "engine/ui/Application.h"

namespace engine {

bool Application::quitting = false;
int Application::code = 0;
bool Application::cursor = false;

void Application::Quit(int exitCode) {
    quitting = true;
    code = exitCode;
}

void Application::Reset() {
    quitting = false;
    code = 0;
    cursor = false;
}

} // namespace engine
