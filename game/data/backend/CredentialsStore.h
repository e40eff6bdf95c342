#pragma once
// Where the backend client remembers the credentials of a successful login. The game hands it the
// player preferences (whose credential keys live in the protected store); tests hand it a map.
// Only the keys "Email", "Password" and "AppleTokenId" are ever written.

#include <string>

namespace Halvane {

class CredentialsStore {
public:
    virtual ~CredentialsStore() = default;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

} // namespace Halvane
