#pragma once
// The typed failure every backend operation answers instead of throwing. Only the HTTP edge turns
// one into a status line (see server/http/HttpStatus.h); everything inside passes ApiError values.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

// The numbers are part of the protocol: the game's login screen maps the 1xxx ones to texts.
// server/README.md documents each one.
enum class ErrorCode : int {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    InvalidEmailAddress = 1005,
    InvalidPassword = 1008,
    DuplicateEmail = 1046,
    InvalidEmailOrPassword = 1142,
    NotAuthenticated = 2001,
    SessionExpired = 2002,
    UnknownFunction = 2003,
    TooManyRequests = 2004,
    RequestTooLarge = 2005,
    NotFound = 2006,
    InternalError = 2007,
    ServiceUnavailable = 2008,
    InvalidAppleToken = 2009,
    AppleLoginUnavailable = 2010,
};

std::string_view ErrorName(ErrorCode code);

struct ApiError {
    ErrorCode code = ErrorCode::InternalError;
    std::string message;
    // Field name -> messages; for InvalidParams the field of the request that was refused.
    std::map<std::string, std::vector<std::string>> details;
    // For TooManyRequests: when the caller may try again.
    int retryAfterSeconds = 0;
};

ApiError InvalidField(const std::string& field, const std::string& message);

// A value or the reason there is none.
template <class T> class Result {
public:
    Result(T value) : content(std::move(value)) {}
    Result(ApiError error) : content(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(content); }
    T& Value() { return std::get<T>(content); }
    const T& Value() const { return std::get<T>(content); }
    const ApiError& Error() const { return std::get<ApiError>(content); }

private:
    std::variant<T, ApiError> content;
};

} // namespace server
