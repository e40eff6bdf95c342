/*
 * Pins the rules for what players type in and for the secrets made from it: email, password and
 * display name checks, password hashes and session tokens. The functions are called directly, with
 * no server or database. Length limits are tested on both sides, so moving one by a single
 * character fails a test.
 */
#include "server/auth/CredentialRules.h"
#include "server/auth/PasswordHasher.h"
#include "server/auth/SessionTokens.h"

#include <gtest/gtest.h>

#include <set>

namespace server {
namespace {

TEST(CredentialRulesTest, EmailAddressSyntax) {
    struct Case {
        std::string address;
        bool valid;
    };
    // Local parts stop at 64 characters. A backslash inside quotes escapes the next character, so
    // in the "ends with backslash" case the quoted part never closes. The NUL case gives its
    // length, 17, because otherwise the string would end at "nul" and be refused for having no @.
    const std::vector<Case> cases = {
        {"player@example.com", true},
        {"first.last+tag@sub.example.co.uk", true},
        {"x@localhost", true},
        {"!#$%&'*+-/=?^_`{|}~@example.com", true},
        {R"("quoted @ local"@example.com)", true},
        {R"("esc\"aped"@example.com)", true},
        {"user@[192.168.0.1]", true},
        {std::string(64, 'a') + "@example.com", true},
        {std::string(65, 'a') + "@example.com", false},
        {"a@" + std::string(253, 'b'), false}, // 255 characters
        {"", false},
        {"plainaddress", false},
        {"@example.com", false},
        {"user@", false},
        {".user@example.com", false},
        {"user.@example.com", false},
        {"us..er@example.com", false},
        {"user@exa..mple.com", false},
        {"user@.example.com", false},
        {"us er@example.com", false},
        {"user@exam ple.com", false},
        {"us(er)@example.com", false},
        {"a@b@example.com", false},
        {R"("unterminated@example.com)", false},
        {R"("ends with backslash\"@example.com)", false},
        {"user@[unclosed", false},
        {"üser@example.com", false},
        {std::string("nul\0l@example.com", 17), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidEmailAddress(c.address), c.valid) << c.address;
    // Both sides of the @ are lowercased, so spellings that differ only in case become one
    // address.
    EXPECT_EQ(NormalizedEmail("Player@Example.COM"), "player@example.com");
}

// The limits are 6 and 100 characters, both allowed. The broken strings each begin with six good
// letters, so their length can't be what gets them refused.
TEST(CredentialRulesTest, PasswordLengthCountsCharactersAndRefusesBrokenUtf8) {
    EXPECT_FALSE(IsValidPassword("12345"));
    EXPECT_TRUE(IsValidPassword("123456"));
    EXPECT_TRUE(IsValidPassword(std::string(100, 'x')));
    EXPECT_FALSE(IsValidPassword(std::string(101, 'x')));
    EXPECT_TRUE(IsValidPassword("èèèèèè"));              // 6 characters, 12 bytes
    EXPECT_FALSE(IsValidPassword("èèèèè"));              // 5 characters, 10 bytes
    EXPECT_FALSE(IsValidPassword("abcdef\xC3"));         // cut in a character
    EXPECT_FALSE(IsValidPassword("abcdef\xC0\xAF"));     // overlong
    EXPECT_FALSE(IsValidPassword("abcdef\xED\xA0\x80")); // surrogate
    EXPECT_EQ(CharacterCount("a\xF0\x9F\x98\x80z"), 3u); // an emoji is one character
}

TEST(CredentialRulesTest, DisplayNames) {
    EXPECT_TRUE(IsValidDisplayName("player-20213597432"));
    // Names may have 1 to 25 characters, but not only spaces.
    EXPECT_TRUE(IsValidDisplayName(std::string(25, 'n')));
    EXPECT_FALSE(IsValidDisplayName(std::string(26, 'n')));
    EXPECT_FALSE(IsValidDisplayName(""));
    EXPECT_FALSE(IsValidDisplayName("   "));
    EXPECT_FALSE(IsValidDisplayName("tab\there"));
}

TEST(PasswordHasherTest, HashesAreSaltedArgon2idAndVerifyOnlyTheirPassword) {
    PasswordHasher hasher(HashStrength::Minimum);
    const auto first = hasher.Hash("secret-1");
    const auto second = hasher.Hash("secret-1");
    // rfind from position 0 can match only at the start, so 0 means the hash has this prefix.
    EXPECT_EQ(first.rfind("$argon2id$", 0), 0u);
    // Each hash has its own salt, so a password can be checked only through Verify, not by
    // comparing hashes.
    EXPECT_NE(first, second);
    EXPECT_TRUE(hasher.Verify(first, "secret-1"));
    EXPECT_FALSE(hasher.Verify(first, "secret-2"));
    // An empty or malformed stored hash counts as a mismatch and doesn't throw.
    EXPECT_FALSE(hasher.Verify("", "secret-1"));
    EXPECT_FALSE(hasher.Verify("$argon2id$garbage", "secret-1"));
    EXPECT_FALSE(hasher.Verify(hasher.DecoyHash(), ""));
}

TEST(SessionTokensTest, TokensAreLongRandomAndStoredOnlyAsSha256) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(NewSessionToken());
    // The set drops duplicates, so 100 entries mean that no token came twice.
    EXPECT_EQ(seen.size(), 100u);
    // Each character holds 6 bits: 256 / 6 is 42.7, rounded up to 43 without padding.
    EXPECT_EQ(seen.begin()->size(), 43u); // 256 bits in URL-safe base64
    // The published SHA-256 example for "abc", in lowercase hex. Another algorithm or letter case
    // would no longer match hashes already stored.
    EXPECT_EQ(TokenHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace server
