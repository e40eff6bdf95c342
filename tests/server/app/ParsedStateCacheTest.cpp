/*
 * Checks a cache that lends out parsed player documents, so that a text just written need not be
 * parsed again. Lend stores a document under a player and its exact text; Take returns that
 * document if both match and otherwise parses the text. The tests tell the two apart by an extra
 * key that the text does not contain.
 */
#include "server/app/ParsedStateCache.h"

#include <gtest/gtest.h>

namespace server::test {
namespace {

const std::string DOCUMENT = R"({"Currencies":{"CO":10,"GE":5}})";

nlohmann::json Marked(const std::string& text) {
    auto document = nlohmann::json::parse(text);
    document["lent"] = true; // tells a lent document from a freshly parsed one
    return document;
}

TEST(ParsedStateCacheTest, ServesALentDocumentOnlyForItsExactTextAndOnlyOnce) {
    ParsedStateCache cache;
    cache.Lend("p1", DOCUMENT, Marked(DOCUMENT));

    struct Case {
        const char* what;
        std::string player, text;
        bool lent;
    };
    // The order matters: the first two rows miss and must leave the loan in place, the third takes
    // it away, and the fourth then finds nothing.
    const std::vector<Case> cases = {
        {"another player's document is not this one", "p2", DOCUMENT, false},
        {"a changed document is parsed afresh", "p1", R"({"Currencies":{"CO":11,"GE":5}})", false},
        {"the same text gets the lent document", "p1", DOCUMENT, true},
        {"which a second call cannot get while the first holds it", "p1", DOCUMENT, false},
    };
    for (const auto& c : cases) {
        const auto document = cache.Take(c.player, c.text);
        EXPECT_EQ(document.contains("lent"), c.lent) << c.what;
        EXPECT_EQ(document["Currencies"], nlohmann::json::parse(c.text)["Currencies"]) << c.what;
    }
    EXPECT_EQ(cache.Hits(), 1u);
}

TEST(ParsedStateCacheTest, KeepsNothingItShouldNot) {
    ParsedStateCache none(0);
    none.Lend("p1", DOCUMENT, Marked(DOCUMENT));
    EXPECT_FALSE(none.Take("p1", DOCUMENT).contains("lent")) << "a cache of no capacity";

    // DOCUMENT is 31 characters long, over the limit of 16 given here, so it must not be kept.
    ParsedStateCache small(4096, 16);
    small.Lend("p1", DOCUMENT, Marked(DOCUMENT));
    EXPECT_FALSE(small.Take("p1", DOCUMENT).contains("lent")) << "a document over the size kept";

    ParsedStateCache cache;
    // Broken text gives a discarded value, not an exception.
    EXPECT_TRUE(cache.Take("p1", "{not json").is_discarded());
}

TEST(ParsedStateCacheTest, ACrowdOfPlayersStaysWithinTheCapacity) {
    ParsedStateCache cache(32);
    for (int i = 0; i < 1000; ++i)
        cache.Lend("p" + std::to_string(i), DOCUMENT, Marked(DOCUMENT));
    // Which players are dropped is left open; the lower bound rules out a cache that keeps
    // nothing.
    int kept = 0;
    for (int i = 0; i < 1000; ++i)
        kept += cache.Take("p" + std::to_string(i), DOCUMENT).contains("lent") ? 1 : 0;
    EXPECT_GT(kept, 0);
    EXPECT_LE(kept, 32);
}

} // namespace
} // namespace server::test
