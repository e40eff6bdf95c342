/*
 * Parses the received texts into a local before moving them into the shared static, so a throwing
 * read changes nothing.
 */
#include "game/text/Global.h"

void Global::InstallApplicationStrings(const nlohmann::json& applicationStrings) {
    ::ApplicationStrings received = JsonRead::Read<::ApplicationStrings>(applicationStrings);
    ApplicationStrings = std::move(received);
    HasApplicationStrings = true;
}

void Global::ResetApplicationStrings() {
    ApplicationStrings = {};
    HasApplicationStrings = false;
}
