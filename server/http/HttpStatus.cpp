/*
 * Turns an ApiError into the two halves of an HTTP answer, a status chosen from its code and a
 * JSON body. The two are computed apart, so the caller has to send both; the retry delay is in
 * neither and travels as a header.
 */
#include "server/http/HttpStatus.h"

namespace server {

int HttpStatusFor(ErrorCode code) {
    switch (code) {
    case ErrorCode::InvalidParams:
    case ErrorCode::InvalidEmailAddress:
    case ErrorCode::InvalidPassword:
        return 400;
    case ErrorCode::InvalidEmailOrPassword:
    case ErrorCode::NotAuthenticated:
    case ErrorCode::SessionExpired:
    case ErrorCode::InvalidAppleToken:
        return 401;
    case ErrorCode::AccountBanned:
        return 403;
    case ErrorCode::AccountNotFound:
    case ErrorCode::UnknownFunction:
    case ErrorCode::NotFound:
        return 404;
    case ErrorCode::DuplicateEmail:
        return 409;
    case ErrorCode::RequestTooLarge:
        return 413;
    case ErrorCode::TooManyRequests:
        return 429;
    case ErrorCode::InternalError:
        return 500;
    case ErrorCode::ServiceUnavailable:
    case ErrorCode::AppleLoginUnavailable:
        return 503;
    }
    // Reached only by a value that matches no case above, which is then answered as an internal
    // error.
    return 500;
}

nlohmann::json ErrorBody(const ApiError& error) {
    nlohmann::json body = {{"code", static_cast<int>(error.code)},
                           {"error", std::string(ErrorName(error.code))},
                           {"message", error.message}};
    // The key is left out rather than sent empty.
    if (!error.details.empty())
        body["details"] = error.details;
    return body;
}

} // namespace server
