#pragma once
// The backend error record every failure callback receives. Codes are the backend's own
// (server/README.md); the few the client itself produces or maps are named here.

#include <string>
#include <utility>
#include <vector>

namespace Halvane {

struct PlayFabError {
    int Error = 0;
    std::string ErrorName;
    std::string ErrorMessage;
    // Field name -> messages, in the order the backend sent them: the login dialog writes one
    // line per entry in that order, so this is not a sorted map.
    std::vector<std::pair<std::string, std::vector<std::string>>> ErrorDetails;
};

namespace PlayFabErrorCode {
// Raised by a success callback while it applied a result; the message carries the reason.
constexpr int CALLBACK_FAILED = 0;
// An answer that is not the protocol's (not JSON, no "code"): a proxy page, a truncated body.
constexpr int UNKNOWN_ERROR = 1;
// No answer at all: refused connection, timeout, broken stream.
constexpr int CONNECTION_ERROR = 2;
// The cloud function ran and refused (its answer's "error"); the name and message are its own.
constexpr int FUNCTION_FAILED = 3;
constexpr int INVALID_PARAMS = 1000;
constexpr int ACCOUNT_NOT_FOUND = 1001;
constexpr int ACCOUNT_BANNED = 1002;
constexpr int INVALID_EMAIL_ADDRESS = 1005;
constexpr int INVALID_PASSWORD = 1008;
constexpr int DUPLICATE_EMAIL = 1046;
constexpr int INVALID_EMAIL_OR_PASSWORD = 1142;
// The backend's answer when it cannot check Apple tokens; also this client's on a platform
// without Sign in with Apple.
constexpr int APPLE_LOGIN_UNAVAILABLE = 2010;
} // namespace PlayFabErrorCode

} // namespace Halvane
