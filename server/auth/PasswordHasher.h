#pragma once
// Argon2id password hashes in libsodium's self-describing text form ("$argon2id$v=19$m=...").
// The cost is stored inside each hash, so a server started with another strength still checks
// the hashes written before.

#include <memory>
#include <semaphore>
#include <string>
#include <string_view>

namespace server {

enum class HashStrength {
    Interactive, // libsodium's interactive limits (64 MiB, 2 passes): for real accounts
    Minimum,     // the smallest allowed cost: for tests and benchmarks only
};

class PasswordHasher {
public:
    explicit PasswordHasher(HashStrength strength = HashStrength::Interactive);

    // Throws std::runtime_error when the machine cannot spare the memory.
    std::string Hash(std::string_view password) const;
    // Constant-time in the password; false for a malformed hash.
    bool Verify(const std::string& hash, std::string_view password) const;
    // A valid hash of a random secret: checked against when the e-mail is unknown, so an unknown
    // address costs the same time as a wrong password.
    const std::string& DecoyHash() const { return decoy; }

private:
    unsigned long long opsLimit;
    // Each hash takes memLimit bytes: a burst of logins waits here instead of exhausting memory.
    std::unique_ptr<std::counting_semaphore<>> slots;
    std::size_t memLimit;
    std::string decoy;
};

} // namespace server
