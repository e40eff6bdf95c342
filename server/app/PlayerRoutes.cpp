/*
 * Registers the health, metrics, profile, cloud function and event routes on the HTTP server. The
 * routes under /v1 pass through Authenticated, which resolves the bearer token to an account
 * before the handler's own work starts. Request bodies are parsed into an object, read through a
 * FieldReader and refused as a whole before the store is written or a function runs. Handlers keep
 * references to the members of RouteParts, so those objects must outlive the routes.
 */
#include "server/app/Routes.h"

#include "server/auth/CredentialRules.h"
#include "server/http/JsonFields.h"

namespace server {

namespace {

constexpr std::size_t MAX_EVENTS_PER_REQUEST = 100;
constexpr std::size_t MAX_EVENT_NAME_LENGTH = 64;
constexpr std::size_t MAX_EVENT_TIME_LENGTH = 40;
constexpr std::size_t MAX_ATTRIBUTES_BYTES = 4096;
constexpr std::size_t MAX_FUNCTION_NAME_LENGTH = 64;

// Runs body(account) for the player of the request's session, or answers why there is none.
template <class Body>
Result<Reply> Authenticated(Authenticator& auth, const HttpRequest& request, Body body) {
    // The account lives in this frame: body may use it by reference while it runs but must not
    // keep that reference.
    auto account = auth.Authenticate(request.bearerToken);
    if (!account.Ok())
        return account.Error();
    return body(account.Value());
}

// Appends the valid events in order and stops at the first bad one. Events accepted before it stay
// in the vector, so a caller must drop the vector when an error comes back, as the events route
// does.
std::optional<ApiError> ReadEvents(const nlohmann::json& list, std::vector<UsageEvent>& events) {
    if (!list.is_array())
        return InvalidField("Events", "Must be a list.");
    if (list.size() > MAX_EVENTS_PER_REQUEST) {
        return InvalidField("Events",
                            "At most " + std::to_string(MAX_EVENTS_PER_REQUEST) + " events per request.");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        const auto where = "Events[" + std::to_string(i) + "]";
        if (!item.is_object())
            return InvalidField(where, "Must be an object.");
        FieldReader fields(item);
        UsageEvent event;
        event.name = fields.Text("name", 1, MAX_EVENT_NAME_LENGTH);
        event.at = fields.OptionalText("at", MAX_EVENT_TIME_LENGTH);
        const auto* attributes = fields.Value("attributes");
        // Absent and null attributes are both allowed and become {}; a list, number or text is
        // refused.
        if (attributes && !attributes->is_null() && !attributes->is_object()) {
            fields.Refuse("attributes", "Must be an object.");
        } else {
            event.attributesJson = attributes && attributes->is_object() ? JsonText(*attributes) : "{}";
            // Measured in bytes of the serialised text: 4096 pass, 4097 are refused.
            if (event.attributesJson.size() > MAX_ATTRIBUTES_BYTES)
                fields.Refuse("attributes", "Too large.");
        }
        if (auto error = fields.Finish()) {
            // Name the event the problem is in: {"Events[2].Name": [...]}.
            ApiError located{ErrorCode::InvalidParams, error->message, {}, 0};
            for (auto& [field, messages] : error->details)
                located.details[where + "." + field] = messages;
            return located;
        }
        events.push_back(std::move(event));
    }
    return std::nullopt;
}

} // namespace

void AddPlayerRoutes(HttpServer& http, RouteParts parts) {
    // parts is a copy that ends with this call, but its members are references: the lambdas bind
    // to the objects behind them, not to these locals.
    auto& auth = parts.auth;
    auto& store = parts.store;
    auto& functions = parts.functions;
    auto& metrics = parts.metrics;

    http.Route("GET", "/healthz", "/healthz", [](const HttpRequest&) -> Result<Reply> {
        return Reply::Json({{"status", "ok"}});
    });
    http.Route("GET", "/metrics", "/metrics", [&metrics, &store](const HttpRequest&) -> Result<Reply> {
        std::string text = metrics.Render();
        // The writer's figures are appended only when the store has one; otherwise the reply holds
        // the server metrics alone.
        if (const auto writer = store.Writer())
            text += Metrics::Render(*writer);
        return Reply::Text(text, "text/plain; version=0.0.4");
    });

    http.Route("GET", "/v1/profile", "/v1/profile", [&auth, &store](const HttpRequest& request) {
        return Authenticated(auth, request, [&](const Account& session) -> Result<Reply> {
            // Read afresh: the session cache may hold the name from before a rename.
            const auto account = store.FindAccount(session.playerId);
            if (!account)
                return ApiError{ErrorCode::AccountNotFound, "The account no longer exists", {}, 0};
            return Reply::Json({{"player_id", account->playerId}, {"display_name", account->displayName}});
        });
    });

    http.Route("PUT", "/v1/profile/display-name", "/v1/profile/display-name",
               [&auth, &store](const HttpRequest& request) {
                   return Authenticated(auth, request, [&](const Account& account) -> Result<Reply> {
                       auto body = ParseObjectBody(request.body);
                       if (!body.Ok())
                           return body.Error();
                       FieldReader fields(body.Value());
                       auto name = fields.Text("display_name", 1, MAX_DISPLAY_NAME_LENGTH);
                       if (auto error = fields.Finish())
                           return *error;
                       // The reader has already applied the length limits, so this catches names
                       // that fit but break the rule on visible characters.
                       if (!IsValidDisplayName(name)) {
                           return InvalidField("DisplayName",
                                               "Display name must be 1 to 25 visible characters.");
                       }
                       // Authentication succeeded, yet the account can be gone by now; false from
                       // the store becomes the same answer the profile read gives.
                       if (!store.SetDisplayName(account.playerId, name)) {
                           return ApiError{ErrorCode::AccountNotFound, "The account no longer exists", {}, 0};
                       }
                       return Reply::Json({{"display_name", name}});
                   });
               });

    http.Route(
        "POST", "/v1/functions/([^/]+)", "/v1/functions", [&auth, &functions](const HttpRequest& request) {
            return Authenticated(auth, request, [&](const Account& account) -> Result<Reply> {
                // The length test comes first, so an overlong name is turned away without a
                // lookup. An unknown function is also answered before the key or the body is
                // looked at.
                if (request.pathParameter.size() > MAX_FUNCTION_NAME_LENGTH ||
                    !functions.Find(request.pathParameter)) {
                    return ApiError{ErrorCode::UnknownFunction, "No cloud function is called so", {}, 0};
                }
                // Arguments start as JSON null and the key as absent. An empty body, a missing
                // args and an explicit null all leave args null, so a function sees either null or
                // an object.
                FunctionCall call{account.playerId, request.pathParameter, nullptr, std::nullopt};
                if (request.hasIdempotencyKey) {
                    // A malformed key refuses the call instead of running it without one: the
                    // caller would otherwise retry in the belief that repeats are recognised.
                    if (!IsValidIdempotencyKey(request.idempotencyKey)) {
                        return InvalidField("IdempotencyKey",
                                            "Must be 1 to 128 letters, digits, '-' or '_'.");
                    }
                    call.idempotencyKey = request.idempotencyKey;
                }
                // An empty body is a call without arguments.
                if (!request.body.empty()) {
                    auto body = ParseObjectBody(request.body);
                    if (!body.Ok())
                        return body.Error();
                    FieldReader fields(body.Value());
                    if (const auto* args = fields.Value("args"); args && !args->is_null()) {
                        if (args->is_object()) {
                            call.args = *args;
                        } else {
                            fields.Refuse("args", "Must be an object or null.");
                        }
                    }
                    if (auto error = fields.Finish())
                        return *error;
                }
                auto answer = functions.Run(call);
                if (!answer.Ok())
                    return answer.Error();
                // The function's answer is already JSON text, so it is moved into the reply
                // without being parsed again.
                return Reply::Text(std::move(answer.Value()), "application/json");
            });
        });

    http.Route("POST", "/v1/events", "/v1/events", [&auth, &store](const HttpRequest& request) {
        return Authenticated(auth, request, [&](const Account& account) -> Result<Reply> {
            auto body = ParseObjectBody(request.body);
            if (!body.Ok())
                return body.Error();
            FieldReader fields(body.Value());
            const auto* list = fields.Value("events");
            if (!list)
                fields.Refuse("events", "Required.");
            // Has to come before *list below: a missing events field leaves list null, and the
            // refusal just recorded ends the request here.
            if (auto error = fields.Finish())
                return *error;
            std::vector<UsageEvent> events;
            // The whole batch is checked before the insert, so if the seventh of ten events is
            // bad, none is stored.
            if (auto error = ReadEvents(*list, events))
                return *error;
            // One clock reading covers the batch, next to the at text an event may carry itself.
            // An empty list passes the checks and reaches the store too.
            store.InsertEvents(account.playerId, events, auth.Now());
            return Reply::NoContent();
        });
    });
}

} // namespace server
