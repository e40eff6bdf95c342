/*
 * Loads small language tables into the text manager and checks what its lookups answer. Each
 * language column of a table becomes a map from id to text; further loads merge into these maps,
 * and the main language selects the one used when no code is given. A lookup that finds nothing
 * answers an empty text. The functions ending in Main are static and need no object, and a manager
 * ignores changes until it has been initialised.
 */
#include "game/text/TextManager.h"
#include "game/text/TextUtils.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

struct FakeLabel {
    std::string text = "unchanged";
    void SetText(std::string value) { text = std::move(value); }
};

class TextManagerTest : public testing::Test {
protected:
    TextManagerTest() {
        // Members are built before this body runs, so the world is already there when the manager
        // is fetched.
        texts = TextManager::Instance();
        texts->Initialize();
    }
    // The loader is static and would outlive the test that replaces it; an empty one is set so
    // that later tests read the real resources again.
    ~TextManagerTest() override { CSVReader::SetResourceLoader({}); }

    engine::World world;
    TextManager* texts = nullptr;
};

TEST_F(TextManagerTest, OneTablePerLanguageColumnWithCommentsAndIdLeftOut) {
    // Columns starting with # are left out before the languages are numbered, so "it" has index 1
    // although it is the fourth column.
    texts->LoadCSVText("TAG;en;#notes;it;#\n"
                       "Play;Play;button;Gioca;x\n"
                       "Quit;Quit;;Esci;\n");
    EXPECT_EQ(texts->supportedLanguageCount(), 2);
    EXPECT_EQ(texts->GetSupportedLanguageCode(0), "en");
    EXPECT_EQ(texts->GetSupportedLanguageCode(1), "it");
    EXPECT_EQ(texts->GetSupportedLanguageCode(2), "");
    EXPECT_EQ(texts->GetSupportedLanguageCode(-1), "");
    EXPECT_FALSE(texts->IsLanguageSupported("#notes"));
    EXPECT_FALSE(texts->IsLanguageSupported("#"));
    EXPECT_FALSE(texts->IsLanguageSupported("TAG"));
    EXPECT_FALSE(texts->IsLanguageSupported("EN")); // codes match exactly
    EXPECT_EQ(texts->GetLocalizedText("it", "Quit"), "Esci");
    EXPECT_EQ(texts->GetLocalizedText("#notes", "Play"), "");
}

TEST_F(TextManagerTest, LaterRowWithTheSameIdWinsAndLaterLoadsMerge) {
    texts->LoadCSVText("TAG;en\nPlay;First\nPlay;Second\nStay;Kept\n");
    // This load has no Play row, yet the text from the first load must still be found afterwards.
    texts->LoadCSVText("TAG;en;it\nStay;Replaced;Resta\n");
    texts->SetMainLanguage("en");
    EXPECT_EQ(texts->GetLocalizedText("Play"), "Second");
    EXPECT_EQ(texts->GetLocalizedText("Stay"), "Replaced");
    EXPECT_EQ(texts->supportedLanguageCount(), 2);
}

TEST_F(TextManagerTest, MainLanguageChoiceAndLookupsThatAnswerEmpty) {
    texts->LoadCSVText("TAG;en;it\nPlay;Play;Gioca\n");
    // The old value shows whether a failed lookup really clears its output.
    std::string text = "stale";
    EXPECT_FALSE(texts->TryGetLocalizedText("Play", text)); // no main language yet
    EXPECT_EQ(text, "");

    texts->SetMainLanguage("it");
    EXPECT_EQ(texts->mainLanguageCode(), "it");
    EXPECT_TRUE(texts->TryGetLocalizedText("Play", text));
    EXPECT_EQ(text, "Gioca");
    EXPECT_FALSE(texts->TryGetLocalizedText("Missing", text));
    EXPECT_EQ(text, "");
    // With a code given, the main language, Italian here, plays no part.
    EXPECT_TRUE(texts->TryGetLocalizedText("en", "Play", text));
    EXPECT_EQ(text, "Play");
    EXPECT_FALSE(texts->TryGetLocalizedText("de", "Play", text));

    // A device language the table has no column for gets an empty table.
    texts->SetMainLanguage("de");
    EXPECT_TRUE(texts->IsLanguageSupported("de"));
    EXPECT_EQ(texts->supportedLanguageCount(), 3);
    EXPECT_EQ(texts->GetLocalizedText("Play"), "");
    // Texts added later to the main language are seen through it.
    TextManager::Table german = {{"Play", "Spielen"}};
    texts->AddSupportedLanguage("de", &german);
    EXPECT_EQ(texts->GetLocalizedText("Play"), "Spielen");
}

TEST_F(TextManagerTest, NothingBeforeInitialisation) {
    TextManager fresh;
    fresh.SetMainLanguage("en");
    TextManager::Table table = {{"Play", "Play"}};
    fresh.AddSupportedLanguage("en", &table);
    EXPECT_FALSE(fresh.initialized());
    EXPECT_FALSE(fresh.IsLanguageSupported("en"));
    EXPECT_EQ(fresh.GetSupportedLanguageCode(0), "");
    EXPECT_EQ(fresh.GetLocalizedText("Play"), "");
    EXPECT_EQ(fresh.mainLanguageCode(), "");
    // On an initialised manager a null table adds no language.
    texts->AddSupportedLanguage("en", nullptr);
    EXPECT_EQ(texts->supportedLanguageCount(), 0);
}

TEST_F(TextManagerTest, MissingResourceLeavesTheServiceInitialisedAndEmpty) {
    CSVReader::SetResourceLoader([](std::string_view) { return std::nullopt; });
    TextManager::LoadCSVFileMain("Data/Text/LocalizedTexts");
    TextManager::SetMainLanguageMain("en");
    EXPECT_TRUE(TextManager::initializedMain());
    // The failed load added no language; the one counted is the empty table that choosing "en"
    // created.
    EXPECT_EQ(TextManager::supportedLanguageCountMain(), 1);
    EXPECT_EQ(TextManager::GetLocalizedTextMain("AppTitle"), "");
}

TEST_F(TextManagerTest, TheShippedTableHasEnglishAndItalianForEveryId) {
    TextManager::LoadCSVFileMain("Data/Text/LocalizedTexts");
    ASSERT_EQ(TextManager::supportedLanguageCountMain(), 2);
    EXPECT_EQ(TextManager::GetSupportedLanguageCodeMain(0), "en");
    EXPECT_EQ(TextManager::GetSupportedLanguageCodeMain(1), "it");
    // The ids come from the same file, read again as rows, so a new row without one of the two
    // texts fails here by its id.
    for (const CSVRow& row : CSVReader::LoadAndRead("Data/Text/LocalizedTexts")) {
        const std::string& id = *row.Find("TAG");
        EXPECT_NE(TextManager::GetLocalizedTextMain("en", id), "") << id;
        EXPECT_NE(TextManager::GetLocalizedTextMain("it", id), "") << id;
    }
    EXPECT_EQ(TextManager::GetLocalizedTextMain("it", "ArtCredits"),
              "Immagini degli eroi: Twemoji di Twitter, Inc. e collaboratori; CC-BY 4.0");
}

TEST_F(TextManagerTest, SetTextFillsALabelInTheMainOrAGivenLanguage) {
    texts->LoadCSVText("TAG;en;it\nPlay;Play;Gioca\n");
    texts->SetMainLanguage("en");
    FakeLabel label;
    TextUtils::SetText(&label, "Play");
    EXPECT_EQ(label.text, "Play");
    TextUtils::SetText(&label, "it", "Play");
    EXPECT_EQ(label.text, "Gioca");
    TextUtils::SetText(&label, "Missing");
    EXPECT_EQ(label.text, "");
    // The label type is spelled out because it cannot be deduced from nullptr; a null label must
    // be ignored.
    TextUtils::SetText<FakeLabel>(nullptr, "Play");
}

} // namespace
