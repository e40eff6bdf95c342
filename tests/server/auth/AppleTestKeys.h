#pragma once
// A throwaway P-256 key playing Apple's part: its JWK set, and identity tokens signed with it.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace server::test {

class AppleTestKeys {
public:
    explicit AppleTestKeys(std::string kid = "test-key");
    ~AppleTestKeys();
    AppleTestKeys(const AppleTestKeys&) = delete;
    AppleTestKeys& operator=(const AppleTestKeys&) = delete;

    std::string KeySetJson() const;
    // header {"alg":"ES256","kid":kid} unless given; claims as given.
    std::string Sign(const nlohmann::json& claims, nlohmann::json header = nullptr) const;
    // Good claims for the default verifier options, valid from now for an hour.
    static nlohmann::json Claims(const std::string& subject, std::int64_t now);

private:
    struct Key;
    std::string kid;
    std::unique_ptr<Key> key;
};

} // namespace server::test
