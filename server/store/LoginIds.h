#pragma once
// What the database keeps of the ids a login is found by. A guest login needs nothing but the
// device id, so the id itself is a secret: whoever could read it could play as that guest. It is
// kept only as its SHA-256 (device ids are random, 122 bits in the game's case, so the hash cannot
// be turned back), and events name the device by an id derived from it another way.

#include "server/store/Store.h"

#include <string>
#include <string_view>

namespace server {

// The value of logins.external_id: a device id as 64 lower-case hex digits of its SHA-256; an
// e-mail address or an Apple subject, which log no one in without their secret, as given.
std::string StoredExternalId(LoginKind kind, const std::string& externalId);

// The id a usage event's "DeviceId" attribute carries: the SHA-256, as 64 lower-case hex digits,
// of "halvane-install-id:" followed by the device id. The game's client derives the same, so the
// events of one install keep one id, and it logs no one in.
std::string InstallIdOfDevice(std::string_view deviceId);

} // namespace server
