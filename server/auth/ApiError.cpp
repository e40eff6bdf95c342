/*
 * Turns error codes into text and builds the error for one refused request field. ErrorName
 * returns a view of a string literal, so the result stays valid for the whole run and needs no
 * copy. InvalidField sets the InvalidParams code and files its message under the field's name.
 */
#include "server/auth/ApiError.h"

namespace server {

std::string_view ErrorName(ErrorCode code) {
    switch (code) {
    case ErrorCode::InvalidParams:
        return "InvalidParams";
    case ErrorCode::AccountNotFound:
        return "AccountNotFound";
    case ErrorCode::AccountBanned:
        return "AccountBanned";
    case ErrorCode::InvalidEmailAddress:
        return "InvalidEmailAddress";
    case ErrorCode::InvalidPassword:
        return "InvalidPassword";
    case ErrorCode::DuplicateEmail:
        return "DuplicateEmail";
    case ErrorCode::InvalidEmailOrPassword:
        return "InvalidEmailOrPassword";
    case ErrorCode::NotAuthenticated:
        return "NotAuthenticated";
    case ErrorCode::SessionExpired:
        return "SessionExpired";
    case ErrorCode::UnknownFunction:
        return "UnknownFunction";
    case ErrorCode::TooManyRequests:
        return "TooManyRequests";
    case ErrorCode::RequestTooLarge:
        return "RequestTooLarge";
    case ErrorCode::NotFound:
        return "NotFound";
    case ErrorCode::InternalError:
        return "InternalError";
    case ErrorCode::ServiceUnavailable:
        return "ServiceUnavailable";
    case ErrorCode::InvalidAppleToken:
        return "InvalidAppleToken";
    case ErrorCode::AppleLoginUnavailable:
        return "AppleLoginUnavailable";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
    // default, so compilers can warn when a new code is left out.
    return "InternalError";
}

ApiError InvalidField(const std::string& field, const std::string& message) {
    ApiError error{ErrorCode::InvalidParams, "Invalid input parameters", {}, 0};
    error.details[field].push_back(message);
    return error;
}

} // namespace server
