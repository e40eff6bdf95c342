#pragma once
// The routes of the protocol, each a small function over the parts of the server.

#include "server/app/FunctionRunner.h"
#include "server/auth/Authenticator.h"
#include "server/http/HttpServer.h"

namespace server {

struct RouteParts {
    Store& store;
    Authenticator& auth;
    FunctionRunner& functions;
    Metrics& metrics;
};

void AddAuthRoutes(HttpServer& http, RouteParts parts);
void AddPlayerRoutes(HttpServer& http, RouteParts parts);

} // namespace server
