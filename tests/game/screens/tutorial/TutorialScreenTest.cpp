/*
 * Plays tutorial chapters over the home scene: a screen asks for a chapter and hands over an
 * action, about half a second passes, the tutorial opens, and taps lead through the paragraphs
 * until the action runs. SetUp gives the panel a small table that has just the Game chapter, and
 * tests about the shipped table set the resource path again. AskFor only starts the request as a
 * routine, so frames have to pass before the state changes. The member finished counts how often
 * the action ran, which tells once from twice or not at all.
 */
#include "tests/game/screens/home/HomeSceneFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/match/MyGameManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/tutorial/UITutorialPanel.h"
#include "game/shell/visual/VisualAssetPaths.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Chapter = TutorialChapterIdEnum;

// Three paragraphs stored out of order; the second has no illustration and no speaker picture.
const char* TABLE = R"({"tutorialChapters": [
  {"Id": "Game", "TutorialParagraphs": [
    {"Index": 1, "SpeakerImage": "", "TextEng": "Swipe a dot.", "TextIta": "Trascina una pedina."},
    {"Index": 2, "SpeakerImage": "twemoji/1f9d9", "TutorialImage": "twemoji/2764", "TextEng": "Five hearts.",
     "TextIta": "Cinque cuori."},
    {"Index": 0, "SpeakerImage": "twemoji/1f9d9", "TutorialImage": "twemoji/2694", "TextEng": "Four heroes.",
     "TextIta": "Quattro eroi."}]}
]})";

// Sets the language the way the device does, for one test.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const char* locale) {
        // Copied into a string at once, because the memory getenv points to may change with the
        // setenv below.
        if (const char* saved = std::getenv("LC_ALL")) {
            restore = saved;
        }
        setenv("LC_ALL", locale, 1);
    }
    // Puts the old value back, or removes the variable if there was none, so later tests see the
    // language they started with.
    ~ScopedLanguage() {
        if (restore) {
            setenv("LC_ALL", restore->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }

private:
    // No value means LC_ALL was not set at all, which is not the same as being set to an empty
    // string.
    std::optional<std::string> restore;
};

class TutorialScreenTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        // Home has to be open before a test asks for a chapter, because AskFor starts its routine
        // on the home controller.
        OpenHome();
        // With a path set the panel shows the table found there, so the path is emptied to make
        // the table assigned next the one in use.
        view()->tutorialResourcePath.clear();
        view()->scriptableObjectTutorial = ScriptableObjectTutorial::FromJson(nlohmann::json::parse(TABLE));
    }

    UITutorialPanel* view() { return scene.panels->TutorialPanel; }

    // What a screen that explains itself does: the routine on its own controller, then its action.
    void AskFor(Chapter chapter, std::function<void()> action) {
        GameManager::_homeManager->StartRoutine(
            GameManager::_tutorial->SetTutorialToShow(chapter, std::move(action)));
    }
    void AskForGameChapter() {
        AskFor(Chapter::Game, [this] {
            ++finished;
            Enter(State::Game);
        });
        // The half second ends somewhere between 20 and 40 frames, so 40 are enough for the
        // tutorial to be open.
        Frames(40);
        ASSERT_EQ(Current(), State::Tutorial);
    }
    // An object that is not found counts as not shown.
    bool Shown(const std::string& path) {
        engine::Object* object = world.FindUnique(path, false);
        return object != nullptr && object->activeInHierarchy();
    }

    // Raised by the actions the tests hand over.
    int finished = 0;
};

TEST_F(TutorialScreenTest, EachTapShowsTheNextParagraphInIndexOrderAndThePastLastRunsTheActionOnce) {
    AskForGameChapter();
    // The table stores the indices 1, 2, 0, so the first text shown is the last one in the table.
    EXPECT_EQ(TextOf("lblParagraphText"), "Four heroes.");
    EXPECT_TRUE(Shown("imgTutorial"));
    Tap("btnSkipParagraph");
    EXPECT_EQ(TextOf("lblParagraphText"), "Swipe a dot.");
    Tap("btnSkipParagraph");
    EXPECT_EQ(TextOf("lblParagraphText"), "Five hearts.");
    EXPECT_EQ(TextOf("btnSkipParagraph/lblSkipParagraph"), "Got it!") << "the last paragraph's caption";
    // Reaching the last paragraph is not enough; the tap past it runs the action.
    EXPECT_EQ(finished, 0);
    Tap("btnSkipParagraph");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Current(), State::Game);
    EXPECT_EQ(view()->Fields.BtnSkipParagraph->onClick.listenerCount(), 0u)
        << "the skip handler left with the state";
    // The three paragraphs have the positions 0 to 2, so 3 is the step past the end that the last
    // tap took. It is called directly because the button has no handler left, and it must find the
    // action already spent.
    view()->ShowParagraph(3);
    EXPECT_EQ(finished, 1) << "the action runs once";
}

TEST_F(TutorialScreenTest, AParagraphWithoutPicturesShowsNoIllustrationAndAnEmptySpeaker) {
    AskForGameChapter();
    // Moves to index 1, the paragraph with an empty speaker and no illustration.
    Tap("btnSkipParagraph");
    EXPECT_FALSE(Shown("imgTutorial"));
    EXPECT_FALSE(Shown("areaTutorialImage"));
    auto* speaker = world.FindUnique("imgSpeaker")->GetComponent<engine::Image>();
    EXPECT_TRUE(speaker->sprite.Empty());
    // Needs the art to be there. The third paragraph has both pictures again, so what the second
    // one hid must come back.
    if (VisualAssetPaths::Resolve("twemoji/1f9d9")) {
        Tap("btnSkipParagraph");
        EXPECT_FALSE(speaker->sprite.Empty());
        EXPECT_TRUE(Shown("imgTutorial"));
    }
}

TEST_F(TutorialScreenTest, StartingClearsOnlyThatChaptersFlagHalfASecondLater) {
    // Four chapters of one paragraph each: the text tells which chapter opened, and a single tap
    // ends it.
    view()->scriptableObjectTutorial =
        ScriptableObjectTutorial::FromJson(nlohmann::json::parse(R"({"tutorialChapters": [
      {"Id": "Home", "TutorialParagraphs": [{"Index": 0, "TextEng": "home"}]},
      {"Id": "Game", "TutorialParagraphs": [{"Index": 0, "TextEng": "game"}]},
      {"Id": "Endless", "TutorialParagraphs": [{"Index": 0, "TextEng": "endless"}]},
      {"Id": "Catalog", "TutorialParagraphs": [{"Index": 0, "TextEng": "catalog"}]}]})"));
    using Flag = bool (Halvane::SessionDataManager::*)();
    struct FlagCase {
        Chapter chapter;
        // The getter is kept as a member pointer, so the loop below can read the flags of all four
        // chapters in each round.
        Flag flag;
        const char* text;
    };
    const std::vector<FlagCase> cases = {
        {Chapter::Home, &Halvane::SessionDataManager::HasToShowHomeTutorial, "home"},
        {Chapter::Game, &Halvane::SessionDataManager::HasToShowGameTutorial, "game"},
        {Chapter::Endless, &Halvane::SessionDataManager::HasToShowEndlessTutorial, "endless"},
        {Chapter::Catalog, &Halvane::SessionDataManager::HasToShowCatalogTutorial, "catalog"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.text);
        // All four are raised again in each round, so a request that clears a wrong flag, or more
        // than its own, is noticed.
        session().SetHasToShowHomeTutorial(true);
        session().SetHasToShowGameTutorial(true);
        session().SetHasToShowEndlessTutorial(true);
        session().SetHasToShowCatalogTutorial(true);
        // The action leads to the shop, a screen that cannot be confused with the home screen the
        // request started from.
        AskFor(c.chapter, [this] { Enter(State::Shop); });
        Frames(20);
        EXPECT_EQ(Current(), State::Home) << "not before the half second";
        // The flag stays up during the wait and is cleared when the tutorial opens, so a request
        // dropped before that is still due.
        EXPECT_TRUE((session().*c.flag)());
        Frames(20);
        ASSERT_EQ(Current(), State::Tutorial);
        for (const FlagCase& other : cases) {
            // Expects false for the chapter just shown and true for the other three; in the Game
            // round only the Game flag may be down.
            EXPECT_EQ((session().*other.flag)(), other.flag != c.flag) << other.text;
        }
        EXPECT_EQ(TextOf("lblParagraphText"), c.text);
        Tap("btnSkipParagraph");
        EXPECT_EQ(Current(), State::Shop);
        // In the later rounds this flag is still up, and home would then ask for its own chapter
        // and get in the way of the next round.
        session().SetHasToShowHomeTutorial(false);
        Enter(State::Home);
        Frame();
    }
}

TEST_F(TutorialScreenTest, AChapterTheTableLacksFinishesAtOnceSoThePlayerIsNeverStranded) {
    // The table from SetUp has no Endless chapter.
    AskFor(Chapter::Endless, [this] {
        ++finished;
        Enter(State::Shop);
    });
    Frames(40);
    // The action runs although there was no paragraph to show and nothing was tapped.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Current(), State::Shop);
    EXPECT_FALSE(session().HasToShowEndlessTutorial());

    // Opened again by itself, the action already spent: home, rather than a tutorial with no way out.
    Enter(State::Tutorial);
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Current(), State::Home);
}

struct LanguageCase {
    const char* locale;
    const char* text;
    const char* caption;
};

TEST_F(TutorialScreenTest, TextsFollowTheDevicesLanguage) {
    // The German row stands for a language the table has no texts in: it falls back to English,
    // the caption too.
    for (const LanguageCase& c : {LanguageCase{"it_IT.UTF-8", "Quattro eroi.", "Avanti"},
                                  LanguageCase{"en_GB.UTF-8", "Four heroes.", "Next"},
                                  LanguageCase{"de_DE.UTF-8", "Four heroes.", "Next"}}) {
        SCOPED_TRACE(c.locale);
        // Set before the chapter is asked for and restored at the end of each round, so no row
        // starts with the locale of the one before.
        ScopedLanguage language(c.locale);
        AskForGameChapter();
        EXPECT_EQ(TextOf("lblParagraphText"), c.text);
        EXPECT_EQ(TextOf("btnSkipParagraph/lblSkipParagraph"), c.caption);
        // Leaves in the middle of the chapter, so the next row also has to begin at the first
        // paragraph.
        Enter(State::Home);
        Frame();
    }
}

TEST_F(TutorialScreenTest, TheBackKeyDoesNothingTheScreenBeneathStaysVisibleButTakesNoTaps) {
    AskForGameChapter();
    // On this screen the key must neither leave the chapter nor quit the application.
    PressBackKey();
    EXPECT_EQ(Current(), State::Tutorial);
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(TextOf("lblParagraphText"), "Four heroes.");
    EXPECT_TRUE(Shown("UIHomePanel"));
    Tap("UIHomePanel/Content/btnShop");
    EXPECT_EQ(Current(), State::Tutorial) << "the screen beneath takes no taps";
}

// The real table, from the home screen of a new installation: every paragraph of the Home chapter,
// then home again with its music.
TEST_F(TutorialScreenTest, TheHomeChapterOfTheGamesTableLeadsBackHome) {
    // Setting the path makes the panel use the game's table in place of the small one from SetUp.
    view()->tutorialResourcePath = ScriptableObjectTutorial::RESOURCE_PATH;
    const auto paragraphs = ScriptableObjectTutorial::Load().GetTutorialParagraphsById(Chapter::Home);
    ASSERT_TRUE(paragraphs.has_value());
    // SetUp has already opened home, so the test leaves it first; entering it again with the flag
    // up is what asks for the chapter.
    Enter(State::Shop);
    Frame();
    session().SetHasToShowHomeTutorial(true);
    OpenHome(/*tutorialSeen=*/false);
    Frames(40);
    ASSERT_EQ(Current(), State::Tutorial);
    EXPECT_EQ(TextOf("lblParagraphText"), paragraphs->front().TextEng);
    for (std::size_t i = 0; i < paragraphs->size(); ++i) {
        // Checked before each tap, so a chapter that ends too early fails with the number of the
        // paragraph.
        EXPECT_EQ(Current(), State::Tutorial) << i;
        Tap("btnSkipParagraph");
    }
    EXPECT_EQ(Current(), State::Home);
    // 60 frames are well past the half second, so a second request would have opened the tutorial
    // by now.
    Frames(60);
    EXPECT_EQ(Current(), State::Home) << "not shown again";
    EXPECT_FALSE(music.started.empty());
}

struct MatchCase {
    CustomEnums::GameType type;
    Chapter chapter;
    // Reads the flag that showing this chapter has to clear.
    bool (Halvane::SessionDataManager::*flag)();
};

// A story match explains the board, an endless one its ever stronger enemies; either way the match
// itself opens once the chapter is read.
TEST_F(TutorialScreenTest, TheFirstMatchOfEachKindShowsItsChapterFromTheGamesTable) {
    view()->tutorialResourcePath = ScriptableObjectTutorial::RESOURCE_PATH;
    const ScriptableObjectTutorial table = ScriptableObjectTutorial::Load();
    for (const MatchCase& c : {MatchCase{CustomEnums::GameType::Story, Chapter::Game,
                                         &Halvane::SessionDataManager::HasToShowGameTutorial},
                               MatchCase{CustomEnums::GameType::Endless, Chapter::Endless,
                                         &Halvane::SessionDataManager::HasToShowEndlessTutorial}}) {
        SCOPED_TRACE(static_cast<int>(c.chapter));
        const auto paragraphs = table.GetTutorialParagraphsById(c.chapter);
        ASSERT_TRUE(paragraphs.has_value());
        // Starts the match through its manager instead of AskFor, so the choice of the chapter
        // from the game type is tested as well.
        GameManager::_game->SetGameTypeToStart(c.type);
        Frames(40);
        ASSERT_EQ(Current(), State::Tutorial);
        EXPECT_EQ(GameManager::_tutorial->ChapterToShow(), c.chapter);
        EXPECT_FALSE((session().*c.flag)());
        EXPECT_EQ(TextOf("lblParagraphText"), paragraphs->front().TextEng);
        // One tap per paragraph; the tap on the last one goes past the end and opens the match.
        for (std::size_t i = 0; i < paragraphs->size(); ++i) {
            Tap("btnSkipParagraph");
        }
        EXPECT_EQ(Current(), State::Game);
        Frames(60);
        EXPECT_EQ(Current(), State::Game) << "the match opens, its chapter not again";
        // Back to home, so the second kind of match starts from the same screen as the first.
        Enter(State::Home);
        Frame();
    }
}

TEST_F(TutorialScreenTest, TheCatalogExplainsItselfOnceAndOpensAgainAfterwards) {
    session().SetHasToShowCatalogTutorial(true);
    // The path is still empty from SetUp, so this table is the one shown.
    view()->scriptableObjectTutorial = ScriptableObjectTutorial::FromJson(nlohmann::json::parse(
        R"({"tutorialChapters": [{"Id": "Catalog", "TutorialParagraphs": [{"Index": 0, "TextEng": "Heroes."}]}]})"));
    Tap("btnCatalog");
    // The catalog itself opens at once; its tutorial follows after the wait.
    ASSERT_EQ(Current(), State::Catalog);
    Frames(40);
    ASSERT_EQ(Current(), State::Tutorial);
    EXPECT_FALSE(session().HasToShowCatalogTutorial());
    Tap("btnSkipParagraph");
    // The action brings the player back to the catalog, not to home.
    EXPECT_EQ(Current(), State::Catalog);
    Frames(60);
    EXPECT_EQ(Current(), State::Catalog);

    // The first part has cleared the flag, so it is raised again for a visit that is cut short.
    session().SetHasToShowCatalogTutorial(true);
    Enter(State::Home);
    Frame();
    Tap("btnCatalog");
    // 10 frames lie within the half second, so the request is still waiting when the catalog is
    // left.
    Frames(10);
    Enter(State::Home);
    // Long enough for the wait to have ended if the routine were still running.
    Frames(60);
    EXPECT_EQ(Current(), State::Home) << "leaving the catalog within the half second drops the tutorial";
    // The chapter was not shown, so it stays due for the next visit.
    EXPECT_TRUE(session().HasToShowCatalogTutorial());
}

} // namespace
