#pragma once
// Checks a Sign in with Apple identity token: a JWT signed with ES256 by one of the keys of a
// JWK set (Apple publishes it at https://appleid.apple.com/auth/keys; the operator saves it to a
// file and passes --apple-keys). The signature, the issuer, the audience (our app's bundle id)
// and the expiry are all checked; only then is the subject trusted as the Apple account id.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace server {

struct AppleTokenOptions {
    std::string issuer = "https://appleid.apple.com";
    std::string audience = "com.halvane.heroes";
    std::int64_t leewaySeconds = 60; // clock skew allowed on exp and iat
};

struct AppleIdentity {
    std::string subject;
    std::string email; // may be empty
};

class AppleTokenVerifier {
public:
    // Throws std::runtime_error naming what is wrong with the key set file.
    AppleTokenVerifier(const std::filesystem::path& keySetFile, AppleTokenOptions options);
    // From the JSON text of a key set.
    AppleTokenVerifier(std::string_view keySetJson, AppleTokenOptions options);
    ~AppleTokenVerifier();
    AppleTokenVerifier(const AppleTokenVerifier&) = delete;
    AppleTokenVerifier& operator=(const AppleTokenVerifier&) = delete;

    // The identity, or nullptr with whyNot saying which check failed (safe to log: no token text).
    std::unique_ptr<AppleIdentity> Verify(std::string_view token, std::int64_t now,
                                          std::string& whyNot) const;

    std::size_t KeyCount() const { return keys.size(); }

private:
    struct Key;
    void LoadKeys(std::string_view keySetJson);

    AppleTokenOptions options;
    std::map<std::string, std::unique_ptr<Key>> keys; // by kid
};

} // namespace server
