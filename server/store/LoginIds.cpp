/*
 * Turns device ids into two unrelated SHA-256 values, one to find a login by and one to name the
 * install in events.
 */
#include "server/store/LoginIds.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {

namespace {

std::string Sha256Hex(std::string_view text) {
    // A repeated sodium_init answers 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // 32 bytes give 64 digits, plus a terminating zero that the returned string leaves out.
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data(), crypto_hash_sha256_BYTES * 2);
}

} // namespace

std::string StoredExternalId(LoginKind kind, const std::string& externalId) {
    return kind == LoginKind::Device ? Sha256Hex(externalId) : externalId;
}

// The fixed prefix keeps this value different from the stored login hash of the same device.
std::string InstallIdOfDevice(std::string_view deviceId) {
    return Sha256Hex("halvane-install-id:" + std::string(deviceId));
}

} // namespace server
