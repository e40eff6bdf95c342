/*
 * Hashes and checks passwords with libsodium's Argon2id, letting at most four computations per
 * hasher run at once. Hash and Verify both hold a Slot while they work; further callers block
 * until one is free.
 */
#include "server/auth/PasswordHasher.h"

#include "server/auth/SessionTokens.h"

#include <sodium.h>

#include <stdexcept>

namespace server {

namespace {

constexpr std::ptrdiff_t CONCURRENT_HASHES = 4;

// The destructor gives the slot back on every way out, including the throw in Hash.
struct Slot {
    explicit Slot(std::counting_semaphore<>& slots) : slots(slots) { slots.acquire(); }
    ~Slot() { slots.release(); }
    std::counting_semaphore<>& slots;
};

} // namespace

PasswordHasher::PasswordHasher(HashStrength strength) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    if (strength == HashStrength::Interactive) {
        opsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
        memLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
    } else {
        opsLimit = crypto_pwhash_OPSLIMIT_MIN;
        memLimit = crypto_pwhash_MEMLIMIT_MIN;
    }
    // Must come after the limits and before the decoy: Hash uses all three.
    slots = std::make_unique<std::counting_semaphore<>>(CONCURRENT_HASHES);
    decoy = Hash(NewSessionToken());
}

std::string PasswordHasher::Hash(std::string_view password) const {
    char out[crypto_pwhash_STRBYTES];
    Slot slot(*slots);
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), opsLimit, memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return out;
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password) const {
    // Covers logins stored without a password and text too long to be a libsodium hash.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    Slot slot(*slots);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace server
