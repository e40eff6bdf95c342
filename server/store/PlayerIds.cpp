/*
 * Makes a player id by drawing 8 random bytes from libsodium and writing them as 16 upper-case hex
 * digits.
 */
#include "server/store/PlayerIds.h"

#include "server/store/StoreError.h"

#include <sodium.h>

#include <array>
#include <cctype>

namespace server {

std::string NewPlayerId() {
    if (sodium_init() < 0)
        throw StoreError("libsodium could not start");
    std::array<unsigned char, 8> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits for each byte plus the terminating zero.
    std::array<char, 17> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    std::string id(hex.data());
    for (auto& c : id)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

} // namespace server
