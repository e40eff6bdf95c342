/*
 * Checks which identity tokens the verifier accepts and which it refuses, using keys generated for
 * each test. The tests pass a fixed time to Verify, so results don't depend on the clock. A bad
 * token yields no identity and a reason, while a key set without a usable key makes the
 * constructor throw.
 */
#include "server/auth/AppleTokenVerifier.h"
#include "tests/server/auth/AppleTestKeys.h"

#include <gtest/gtest.h>

namespace server::test {
namespace {

constexpr std::int64_t NOW = 1'800'000'000;

TEST(AppleTokenVerifierTest, AcceptsAGoodTokenAndReadsTheSubject) {
    AppleTestKeys keys;
    // The JSON is a temporary that is gone after this statement, so the verifier has to take its
    // keys from the view during construction.
    AppleTokenVerifier verifier(std::string_view(keys.KeySetJson()), AppleTokenOptions{});
    // The set has two entries, but the RSA one is not counted.
    EXPECT_EQ(verifier.KeyCount(), 1u);
    auto claims = AppleTestKeys::Claims("001234.abcd", NOW);
    claims["email"] = "x@privaterelay.appleid.com";
    std::string whyNot;
    auto identity = verifier.Verify(keys.Sign(claims), NOW, whyNot);
    ASSERT_TRUE(identity) << whyNot;
    EXPECT_EQ(identity->subject, "001234.abcd");
    EXPECT_EQ(identity->email, "x@privaterelay.appleid.com");
    // An audience list naming us is accepted too.
    claims["aud"] = {"other.app", "com.halvane.heroes"};
    EXPECT_TRUE(verifier.Verify(keys.Sign(claims), NOW, whyNot)) << whyNot;
}

TEST(AppleTokenVerifierTest, RefusesEachBrokenCheck) {
    // Same kid but another key pair, so the kid lookup succeeds and only the signature gives the
    // stranger away.
    AppleTestKeys keys, stranger("test-key");
    AppleTokenVerifier verifier(std::string_view(keys.KeySetJson()), AppleTokenOptions{});
    const auto good = AppleTestKeys::Claims("sub-1", NOW);
    // Changes one field in a copy of the good claims and signs the result properly; null removes
    // the field.
    auto with = [&](const char* field, nlohmann::json value) {
        auto claims = good;
        if (value.is_null()) {
            claims.erase(field);
        } else {
            claims[field] = value;
        }
        return keys.Sign(claims);
    };
    const std::string valid = keys.Sign(good);
    std::string tampered = valid;
    // The fifth character of the claims part: the d in eyJhdWQi becomes e, which turns "aud" into
    // "ayd" and still decodes.
    tampered[tampered.find('.') + 5] ^= 1; // one bit of the claims, signature unchanged

    struct Case {
        const char* what;
        std::string token;
    };
    // The alg cases still carry a real ES256 signature, so the header itself must cause the
    // refusal. "No signature" keeps the last dot and so has three parts, the third empty; "two
    // parts" drops the dot as well.
    const std::vector<Case> cases = {
        {"wrong issuer", with("iss", "https://evil.example")},
        {"wrong audience", with("aud", "other.app")},
        {"audience of another type", with("aud", 42)},
        {"expired", with("exp", NOW - 120)},
        {"no expiry", with("exp", nullptr)},
        {"issued in the future", with("iat", NOW + 3600)},
        {"no subject", with("sub", nullptr)},
        {"subject of another type", with("sub", 7)},
        {"signed by another key with the same kid", stranger.Sign(good)},
        {"unknown kid", keys.Sign(good, {{"alg", "ES256"}, {"kid", "nope"}})},
        {"alg none", keys.Sign(good, {{"alg", "none"}, {"kid", "test-key"}})},
        {"alg HS256", keys.Sign(good, {{"alg", "HS256"}, {"kid", "test-key"}})},
        {"claims changed after signing", tampered},
        {"no signature", valid.substr(0, valid.rfind('.') + 1)},
        {"two parts", valid.substr(0, valid.rfind('.'))},
        {"four parts", valid + ".x"},
        {"not base64", "!!!.###.$$$"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by an earlier one can't satisfy the check.
        std::string whyNot;
        EXPECT_FALSE(verifier.Verify(c.token, NOW, whyNot)) << c.what;
        EXPECT_FALSE(whyNot.empty()) << c.what;
    }
}

TEST(AppleTokenVerifierTest, RefusesKeySetsWithoutUsableKeys) {
    // In the last set AAAA decodes to 3 bytes, where a P-256 coordinate has 32.
    for (const char* set : {"", "[]", R"({"keys":5})", R"({"keys":[]})",
                            R"({"keys":[{"kty":"EC","crv":"P-256","kid":"k","x":"AAAA","y":"AAAA"}]})"}) {
        EXPECT_THROW(AppleTokenVerifier(std::string_view(set), AppleTokenOptions{}), std::runtime_error)
            << set;
    }
}

} // namespace
} // namespace server::test
