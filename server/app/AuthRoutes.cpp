/*
 * Registers the four login endpoints and turns their results into JSON replies. Each handler gives
 * WithFields a function that reads its fields from the body and returns a second callable holding
 * the auth call. WithFields runs that callable only when the field reader reports no error, and
 * Answer then writes the login's values or passes its error on.
 */
#include "server/app/Routes.h"

#include "server/auth/CredentialRules.h"
#include "server/http/JsonFields.h"

namespace server {

namespace {

constexpr std::size_t MAX_ID_LENGTH = 128;
constexpr std::size_t MAX_SECRET_LENGTH = 1000; // longer than any accepted password, shorter than a DoS
constexpr std::size_t MAX_IDENTITY_TOKEN_LENGTH = 8192;

Result<Reply> Answer(const Result<LoginAnswer>& login) {
    if (!login.Ok())
        return login.Error();
    const auto& answer = login.Value();
    return Reply::Json({{"player_id", answer.playerId},
                        {"session_token", answer.sessionToken},
                        {"newly_created", answer.newlyCreated}});
}

// Parses the body and reads its fields with read(fields); answers its error if any field is wrong.
template <class Read> Result<Reply> WithFields(const HttpRequest& request, Read read) {
    auto body = ParseObjectBody(request.body);
    if (!body.Ok())
        return body.Error();
    FieldReader fields(body.Value());
    // Reading and logging in are separate steps because Finish can judge the fields only once they
    // have been read; login holds the values until then.
    auto login = read(fields);
    if (auto error = fields.Finish())
        return *error;
    return Answer(login());
}

} // namespace

// The handlers keep a reference to auth, so it has to outlive the routes registered here.
void AddAuthRoutes(HttpServer& http, RouteParts parts) {
    auto& auth = parts.auth;
    http.Route("POST", "/v1/auth/device", "/v1/auth/device", [&auth](const HttpRequest& request) {
        return WithFields(request, [&](FieldReader& fields) {
            auto deviceId = fields.Text("device_id", 1, MAX_ID_LENGTH);
            // The values of these two fields are not passed on to the login.
            fields.OptionalText("device_model", MAX_ID_LENGTH);
            fields.OptionalText("os", MAX_ID_LENGTH);
            return
                [&auth, deviceId, &request] { return auth.LoginWithDevice(deviceId, request.clientAddress); };
        });
    });
    http.Route("POST", "/v1/auth/email", "/v1/auth/email", [&auth](const HttpRequest& request) {
        return WithFields(request, [&](FieldReader& fields) {
            // A minimum of 0 lets an empty email or password past the field check, leaving it to
            // the auth call to judge.
            auto email = fields.Text("email", 0, MAX_EMAIL_LENGTH + 1);
            auto password = fields.Text("password", 0, MAX_SECRET_LENGTH);
            // The strings are copied because this function's locals are gone when the callable
            // runs; the request is still alive, as WithFields makes the call before it returns.
            return [&auth, email, password, &request] {
                return auth.LoginWithEmail(email, password, request.clientAddress);
            };
        });
    });
    http.Route("POST", "/v1/auth/register", "/v1/auth/register", [&auth](const HttpRequest& request) {
        return WithFields(request, [&](FieldReader& fields) {
            auto email = fields.Text("email", 0, MAX_EMAIL_LENGTH + 1);
            auto password = fields.Text("password", 0, MAX_SECRET_LENGTH);
            // Unlike the email and password, an empty display name already fails the field check.
            auto displayName = fields.Text("display_name", 1, MAX_DISPLAY_NAME_LENGTH);
            return [&auth, email, password, displayName, &request] {
                return auth.Register(email, password, displayName, request.clientAddress);
            };
        });
    });
    http.Route("POST", "/v1/auth/apple", "/v1/auth/apple", [&auth](const HttpRequest& request) {
        return WithFields(request, [&](FieldReader& fields) {
            auto token = fields.Text("identity_token", 1, MAX_IDENTITY_TOKEN_LENGTH);
            return [&auth, token, &request] { return auth.LoginWithApple(token, request.clientAddress); };
        });
    });
}

} // namespace server
