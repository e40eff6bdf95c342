/*
 * Draws sixteen random bytes from libsodium and writes them as lowercase hex with the hyphens of a
 * UUID.
 */
#include "game/data/backend/IdempotencyKey.h"

#include <sodium.h>

#include <cstdint>

namespace Halvane {

std::string NewIdempotencyKey() {
    static const bool ready = sodium_init() >= 0;
    (void)ready;
    std::uint8_t bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    // The high half of byte 6 becomes 4, the version. The top two bits of byte 8 become 10, the
    // variant: 0xFF turns into 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 15];
    }
    return text;
}

} // namespace Halvane
