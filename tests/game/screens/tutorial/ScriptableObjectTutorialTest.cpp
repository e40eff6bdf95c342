/*
 * Checks how the tutorial table is read: the paragraphs of a chapter come sorted by index, an
 * absent chapter gives no value and an unknown chapter id throws. Small tables written here as
 * JSON cover the odd cases, and the last test goes through the game's own table. EnglishOf reduces
 * the result of a lookup to its texts, so an order can be compared as a list of strings.
 */
#include "game/screens/tutorial/ScriptableObjectTutorial.h"

#include "game/shell/visual/VisualAssetPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Paragraphs are told apart by their English text; the table lists them out of order.
const nlohmann::json TABLE = nlohmann::json::parse(R"({"tutorialChapters": [
  {"Id": "Game", "TutorialParagraphs": [
    {"Index": 2, "SpeakerImage": "twemoji/1f9d9", "TextEng": "c", "TextIta": "c-it"},
    {"Index": 0, "SpeakerImage": "twemoji/1f9d9", "TutorialImage": "twemoji/1f4a3", "TextEng": "a", "TextIta": "a-it"},
    {"Index": 1, "SpeakerImage": "twemoji/1f9d9", "TextEng": "b", "TextIta": "b-it"}]},
  {"Id": 0, "TutorialParagraphs": [
    {"Index": 1, "TextEng": "first one"},
    {"Index": 0, "TextEng": "zero"},
    {"Index": 1, "TextEng": "second one"},
    {"Index": -3, "TextEng": "negative"}]},
  {"Id": "Endless", "TutorialParagraphs": []},
  {"Id": "Home", "TutorialParagraphs": [{"Index": 0, "TextEng": "a later Home chapter"}]}
]})");

// An absent chapter and one without paragraphs both give an empty list here, so a caller that has
// to tell them apart must look at has_value itself.
std::vector<std::string> EnglishOf(const std::optional<std::vector<TutorialParagraph>>& paragraphs) {
    std::vector<std::string> texts;
    for (const TutorialParagraph& p : paragraphs.value_or(std::vector<TutorialParagraph>{})) {
        texts.push_back(p.TextEng);
    }
    return texts;
}

struct ChapterCase {
    TutorialChapterIdEnum id;
    // Tells a chapter that exists but is empty (Endless) from one the table lacks (Catalog).
    bool found;
    std::vector<std::string> order;
};

TEST(ScriptableObjectTutorial, ParagraphsComeByIndexEqualOnesInTableOrderAMissingChapterGivesNone) {
    // The Home paragraphs are stored with the indices 1, 0, 1, -3 and come out as -3, 0, 1, 1. The
    // two with index 1 must keep their table order, so a sort that is not stable would break this.
    const ScriptableObjectTutorial table = ScriptableObjectTutorial::FromJson(TABLE);
    const std::vector<ChapterCase> cases = {
        {TutorialChapterIdEnum::Game, true, {"a", "b", "c"}},
        // The first chapter with the id decides; a chapter id may be written as its number.
        {TutorialChapterIdEnum::Home, true, {"negative", "zero", "first one", "second one"}},
        {TutorialChapterIdEnum::Endless, true, {}},
        {TutorialChapterIdEnum::Catalog, false, {}},
    };
    for (const ChapterCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const auto paragraphs = table.GetTutorialParagraphsById(c.id);
        EXPECT_EQ(paragraphs.has_value(), c.found);
        EXPECT_EQ(EnglishOf(paragraphs), c.order);
    }
    const auto game = table.GetTutorialParagraphsById(TutorialChapterIdEnum::Game);
    // Index 0 stands second in the table and is the one with a picture, so this also shows that
    // the other fields move along with the text.
    EXPECT_EQ(game->at(0).TutorialImage, "twemoji/1f4a3");
    // A key left out of the JSON reads as no value, not as an empty path.
    EXPECT_FALSE(game->at(1).TutorialImage.has_value());
    EXPECT_EQ(game->at(2).TextIta, "c-it");
}

TEST(ScriptableObjectTutorial, AnUnknownChapterIdIsRefusedNotReadAsHome) {
    // These are pieces of JSON, quotes included: the first and last are strings, the middle two
    // are numbers.
    for (const char* id : {R"("Shop")", "7", "-1", R"("")"}) {
        SCOPED_TRACE(id);
        const auto json = nlohmann::json::parse(std::string(R"({"tutorialChapters": [{"Id": )") + id +
                                                R"(, "TutorialParagraphs": []}]})");
        // The rest of the chapter is valid, so the id alone can cause the throw.
        EXPECT_THROW(ScriptableObjectTutorial::FromJson(json), RecordReadError);
    }
    // A table that cannot be found gives no chapters instead of an exception.
    EXPECT_TRUE(ScriptableObjectTutorial::Load("Design/NoSuchTable").tutorialChapters.empty());
}

// The game's own table: a chapter without paragraphs would leave its screen with nothing to show,
// so every chapter must be there with texts in both languages and a speaker.
TEST(ScriptableObjectTutorial, TheShippedTableHasEveryChapterWithSpokenTextsInBothLanguages) {
    const ScriptableObjectTutorial table = ScriptableObjectTutorial::Load();
    // One picture is looked up to learn whether the art is there; without it the picture checks
    // are skipped and the texts are still checked.
    const bool art = VisualAssetPaths::Resolve("twemoji/1f9d9").has_value();
    // Listed by hand, so a new chapter is checked only once it is added here.
    for (auto id : {TutorialChapterIdEnum::Home, TutorialChapterIdEnum::Game, TutorialChapterIdEnum::Endless,
                    TutorialChapterIdEnum::Catalog}) {
        SCOPED_TRACE(static_cast<int>(id));
        const auto paragraphs = table.GetTutorialParagraphsById(id);
        ASSERT_TRUE(paragraphs.has_value());
        EXPECT_GE(paragraphs->size(), 3u);
        for (const TutorialParagraph& p : *paragraphs) {
            SCOPED_TRACE(p.TextEng);
            EXPECT_FALSE(p.TextEng.empty());
            EXPECT_FALSE(p.TextIta.empty());
            // Catches an Italian text that is just a copy of the English one.
            EXPECT_NE(p.TextEng, p.TextIta);
            EXPECT_FALSE(p.SpeakerImage.empty());
            if (art) {
                EXPECT_TRUE(VisualAssetPaths::Resolve(p.SpeakerImage).has_value()) << p.SpeakerImage;
                if (p.TutorialImage) {
                    EXPECT_TRUE(VisualAssetPaths::Resolve(*p.TutorialImage).has_value()) << *p.TutorialImage;
                }
            }
        }
    }
}

} // namespace
