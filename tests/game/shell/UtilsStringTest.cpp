/*
 * Tests three independent text helpers, mostly through tables of inputs and expected results.
 * GetDottedNumber groups digits with the separator of a given language or of the system,
 * IsValidEmail accepts or refuses a whole address, and Format fills numbered placeholders. The
 * system language comes from the environment, so the test that sets it also removes it.
 */
#include "game/shell/utils/UtilsString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Halvane::Utils::String::Format;
using Halvane::Utils::String::GetDottedNumber;
using Halvane::Utils::String::IsValidEmail;

struct DottedCase {
    std::int64_t number;
    const char* english;
    const char* italian;
};

TEST(GetDottedNumber, GroupsThousandsWithTheLanguagesSeparator) {
    // Groups are counted from the right, and 100000 and -999 check that no separator lands before
    // the first digit or right after the minus sign. The smallest 64-bit value has no positive
    // counterpart, so code that simply negates the number would overflow on it.
    const DottedCase cases[] = {
        {0, "0", "0"},
        {1, "1", "1"},
        {999, "999", "999"},
        {1000, "1,000", "1.000"},
        {12345, "12,345", "12.345"},
        {100000, "100,000", "100.000"},
        {1234567, "1,234,567", "1.234.567"},
        {-1, "-1", "-1"},
        {-999, "-999", "-999"},
        {-1000, "-1,000", "-1.000"},
        {-1234567, "-1,234,567", "-1.234.567"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808",
         "-9.223.372.036.854.775.808"},
    };
    for (const DottedCase& c : cases) {
        EXPECT_EQ(GetDottedNumber(c.number, "EN"), c.english) << c.number;
        EXPECT_EQ(GetDottedNumber(c.number, "IT"), c.italian) << c.number;
    }
}

TEST(GetDottedNumber, FollowsTheSystemLanguage) {
    // Without a language argument the variable is read again on each call, so the second setting
    // takes effect at once.
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(GetDottedNumber(1234567), "1.234.567");
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(GetDottedNumber(1234567), "1,234,567");
    // Later tests in the same process would otherwise inherit the English locale.
    unsetenv("LC_ALL");
}

struct EmailCase {
    const char* text;
    bool valid;
};

TEST(IsValidEmail, AcceptsOnlyAnAddrSpec) {
    // The whole text has to match, so even one blank at either end is refused. Quotes allow blanks
    // and an at sign in the local part, but the closing quote must stand directly before the
    // separating at sign. A domain in brackets must likewise end with its closing bracket.
    const EmailCase cases[] = {
        {"", false},
        {"player.example.com", false},
        {"@example.com", false},
        {"player@", false},
        {"player@example.com", true},
        {"first.last+tag@mail.example.co.uk", true},
        {"o'neil!#$%&*=?^_`{|}~-@example.com", true},
        {"player@localhost", true},     // a single-label domain is a dot-atom too
        {".player@example.com", false}, // dots only between atoms
        {"player.@example.com", false},
        {"pla..yer@example.com", false},
        {"player@example..com", false},
        {"player@.example.com", false},
        {"player@example.com.", false},
        {"two@at@example.com", false},
        {"with space@example.com", false},
        {" player@example.com", false},
        {"player@example.com ", false},
        {"player@exa mple.com", false},
        {"player(comment)@example.com", false},
        {"\"with space\"@example.com", true}, // quoted local part
        {"\"a@b\"@example.com", true},
        {"\"esc\\\"aped\"@example.com", true},
        {"\"unterminated@example.com", false},
        {"\"bad\"quote\"@example.com", false},
        {"player@[192.168.0.1]", true}, // domain literal
        {"player@[IPv6:2001:db8::1]", true},
        {"player@[a@b]", true},
        {"player@[bad]x", false},
        {"player@[open", false},
        {"John Doe <john@example.com>", false}, // a display name is not an address to log in with
        {"player@exam\xC3\xA9ple.com", false},  // RFC 5322 is ASCII
        {"line\nbreak@example.com", false},
    };
    for (const EmailCase& c : cases) {
        EXPECT_EQ(IsValidEmail(c.text), c.valid) << '"' << c.text << '"';
    }
}

TEST(Format, PutsEachValueInItsNumberedPlaceholder) {
    struct FormatCase {
        const char* text;
        std::vector<std::string> values;
        const char* expected;
    };
    // The number picks the value, so order and repetition are free. A number with no value behind
    // it, such as {1} with a single value, stays in the text, and so do braces that hold anything
    // but a plain number, including one with a blank.
    const std::vector<FormatCase> cases = {
        {"Win {0} story battles", {"3"}, "Win 3 story battles"},
        {"Gira la ruota {0} volte", {"2"}, "Gira la ruota 2 volte"},
        {"{0}/{1}", {"1,000", "2,500"}, "1,000/2,500"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0} and {0}", {"x"}, "x and x"},
        // Nothing to put there: the text reads as it stands rather than losing words.
        {"Score {1}", {"9"}, "Score {1}"},
        {"Score {0}", {}, "Score {0}"},
        {"{ 0} {x} {} {0", {"9"}, "{ 0} {x} {} {0"},
        {"no placeholder", {"9"}, "no placeholder"},
        {"", {"9"}, ""},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.text, c.values), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
