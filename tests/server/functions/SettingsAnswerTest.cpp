// "getGameSettings" answers text spliced from parts written at load; it must be exactly the JSON
// a client got when the answer was built as a value and written whole.

#include "FunctionHarness.h"

#include "server/functions/PlayerState.h"

namespace server {
namespace {

using nlohmann::json;

// Writes compact JSON with non-ASCII characters left as they are, and replaces invalid UTF-8
// instead of throwing. nlohmann::json keeps object keys sorted, so the expected text has
// ApplicationStrings first and UserCurrencies last, whatever order the value was built in.
std::string Written(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The answer as a value, from the content and the completed document.
json BuiltAnswer(const Content& content, json state, const std::string& language) {
    // The state is a copy, so completing it here leaves the caller's document alone. Without this
    // step the older and the null document would have no gem balance to read.
    CompleteState(state, content);
    return {
        {"UserCurrencies", {{"Coins", state["Currencies"]["CO"]}, {"Gems", state["Currencies"]["GE"]}}},
        {"PurchaseSettings", content.purchaseSettings},
        {"HeroStatsVariants", content.heroStatsVariantsJson},
        {"ApplicationStrings", content.applicationStrings.at(language)},
    };
}

TEST(SettingsAnswer, TheWrittenAnswerIsTheAnswerBuiltAsAValue) {
    struct Case {
        const char* name;
        json args;
        std::string language;
    };
    // Absent arguments and an explicit null language are separate inputs, and both must give the
    // English text. With the four players below this makes 16 combinations.
    const Case languages[] = {
        {"English", {{"Language", "EN"}}, "EN"},
        {"Italian", {{"Language", "IT"}}, "IT"},
        {"no language", nullptr, "EN"},
        {"a null language", {{"Language", nullptr}}, "EN"},
    };
    struct Player {
        const char* name;
        json state;
    };
    FunctionHarness fresh;
    const Player players[] = {
        {"new player", fresh.state},
        {"large balances",
         [&] {
             // The largest 32-bit value next to zero tests the longest and the shortest number
             // that is put into the text.
             json state = fresh.state;
             state["Currencies"] = {{"CO", 2'147'483'647}, {"GE", 0}};
             return state;
         }()},
        {"older document without gems", {{"Currencies", {{"CO", 700}}}, {"Heroes", fresh.state["Heroes"]}}},
        {"no document", nullptr},
    };
    for (const auto& player : players) {
        for (const auto& language : languages) {
            SCOPED_TRACE(std::string(player.name) + ", " + language.name);
            FunctionHarness harness;
            harness.state = player.state;
            const FunctionOutcome outcome = harness.Call("getGameSettings", language.args);
            ASSERT_FALSE(outcome.error);
            // Built from player.state and not from harness.state, which the call may already have
            // completed.
            const json built = BuiltAnswer(harness.content, player.state, language.language);
            // The text comparison also catches a difference in key order or spacing. The parsed
            // one below tells whether the content differs or only the way it is written.
            EXPECT_EQ(outcome.resultText, Written(built));
            EXPECT_EQ(json::parse(outcome.resultText), built);
        }
    }
}

TEST(SettingsAnswer, OnlyAnOlderDocumentCountsAsChanged) {
    FunctionHarness complete;
    // A plain read of a complete document must not report a change, or each look at the settings
    // would count as something to store.
    EXPECT_EQ(complete.Call("getGameSettings").stateChanged, false);

    FunctionHarness older;
    older.state = {{"Currencies", {{"CO", 700}}}, {"Heroes", complete.state["Heroes"]}};
    EXPECT_EQ(older.Call("getGameSettings").stateChanged, true);
    EXPECT_TRUE(IsCompleteState(older.state)) << "the completed document is kept";
    EXPECT_EQ(older.Coins(), 700);
}

} // namespace
} // namespace server
