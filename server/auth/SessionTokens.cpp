/*
 * Makes random session tokens and the SHA-256 form under which they are stored and looked up, both
 * as plain text strings.
 */
#include "server/auth/SessionTokens.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {

std::string NewSessionToken() {
    // libsodium allows repeated initialisation, so this works whether or not a PasswordHasher was
    // built first.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_URLSAFE_NO_PADDING)> text{};
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    // Unlike a plain memset, this wipe is not optimised away.
    sodium_memzero(bytes.data(), bytes.size());
    return text.data();
}

std::string TokenHash(std::string_view token) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    // 32 digest bytes become 64 digits plus the terminating zero.
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return hex.data();
}

} // namespace server
