/*
 * Drives the battle panel's splash, pause, won and lost overlays through UIGamePanel and checks
 * what becomes visible, which texts appear and when buttons react. BattleOverlays adds a count of
 * visible overlays to the panel the fixture has built. BattleButtonsTaps builds on that and sends
 * pointer presses through the front end, so there a button must be reachable and not merely
 * visible. Many tests open one overlay over another without closing the first, because swapping
 * them is the panel's own job. The expected words, such as "Defeat" and "Levels", are those the
 * fixture puts into the global texts.
 */
#include "BattleScreenFixture.h"

#include "engine/core/Listener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/screen/GameFinishedHeroPrefab.h"
#include "game/battle/screen/GameScreenController.h"
#include "game/battle/screen/RewardItemPrefab.h"
#include "game/battle/screen/UIBattleVsSplashModal.h"
#include "game/battle/screen/UIGameLostModal.h"
#include "game/battle/screen/UIGamePausedModal.h"
#include "game/battle/screen/UIGameWonModal.h"

namespace {

class BattleOverlays : public BattleScreenFixture {
protected:
    int ShownOverlays() const {
        int shown = 0;
        // The element type is spelled out because the four overlays are of different classes, from
        // which a plain braced list could not deduce a common type.
        for (const engine::Component* modal : std::initializer_list<const engine::Component*>{
                 panel->Splash(), panel->PausedModal(), panel->WonModal(), panel->LostModal()}) {
            shown += Shown(modal) ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(BattleOverlays, EachOverlayShowsAloneOverTheGame) {
    EXPECT_EQ(ShownOverlays(), 0);
    EXPECT_FALSE(Shown(panel->Fields.ModalArea));
    panel->ShowBattleVsSplashPanel("Level 1", 3, 4, {"twemoji/1f426"}, {});
    EXPECT_TRUE(Shown(panel->Splash()));
    // Nothing closes the splash first, so a count of 1 below means that opening the pause panel
    // closed it.
    panel->ShowGamePausedPanel();
    EXPECT_TRUE(Shown(panel->PausedModal()));
    EXPECT_EQ(ShownOverlays(), 1);
    panel->HideGamePausedPanel();
    EXPECT_EQ(ShownOverlays(), 0);
    panel->ShowGameLostPanel(true);
    EXPECT_TRUE(Shown(panel->LostModal()));
    // An end panel also takes the pause button away; HideGameFinishedPanels has to bring it back.
    EXPECT_FALSE(Shown(panel->Fields.BtnPause));
    panel->ShowGameWonPanelEndlessMode(10, 20, 30, 1);
    EXPECT_TRUE(Shown(panel->WonModal()));
    EXPECT_EQ(ShownOverlays(), 1);
    panel->HideGameFinishedPanels();
    EXPECT_EQ(ShownOverlays(), 0);
    EXPECT_TRUE(Shown(panel->Fields.BtnPause));
    panel->ShowGamePausedPanel();
    panel->HideAllModals();
    EXPECT_EQ(ShownOverlays(), 0);
    // ShowGame must close an open overlay by itself, including the area that holds the overlays.
    panel->ShowGamePausedPanel();
    panel->ShowGame();
    EXPECT_FALSE(Shown(panel->Fields.ModalArea));
}

TEST_F(BattleOverlays, SplashShowsOnePictureSlotPerPictureGiven) {
    // Four pictures on one side and two on the other: player slots 0 to 3 are filled, but only
    // enemy slots 0 and 1.
    panel->ShowBattleVsSplashPanel("", 1, 1,
                                   {"twemoji/1f426", "twemoji/1f427", "twemoji/1f43b", "twemoji/1f9d9"},
                                   {"twemoji/1f479", "twemoji/1f9db"});
    UIBattleVsSplashModal* splash = panel->Splash();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(splash->LstPlayerHeroes[i])) << i;
        EXPECT_EQ(Shown(splash->LstEnemyHeroes[i]), i < 2) << i;
    }
    // Opening the splash again with fewer pictures must hide the slots left over from the first
    // call, or old heroes would stay on show.
    panel->ShowBattleVsSplashPanel("", 1, 1, {}, {"twemoji/1f479"});
    EXPECT_FALSE(Shown(splash->LstPlayerHeroes[0]));
    EXPECT_TRUE(Shown(splash->LstEnemyHeroes[0]));
    EXPECT_FALSE(Shown(splash->LstEnemyHeroes[1]));
    panel->HideBattleVsSplashPanel();
    EXPECT_FALSE(Shown(splash));
}

TEST_F(BattleOverlays, EndPanelButtonsTakeTapsOnlyAfterHalfASecond) {
    struct Case {
        const char* name;
        std::function<void()> show;
        std::vector<engine::Button*> buttons;
    };
    const auto& f = panel->Fields;
    const std::vector<Case> cases{
        {"lost", [&] { panel->ShowGameLostPanel(true); }, {f.BtnGameLostContinueAd, f.BtnGameLostHome}},
        {"won story",
         [&] { panel->ShowGameWonPanelStoryMode(5, {}, {}, {}); },
         {f.BtnGameWonHome, f.BtnGameLevelSelection, f.BtnGameWonClaimRewardAd}},
        {"won endless",
         [&] { panel->ShowGameWonPanelEndlessMode(5, 1, 1, 1); },
         {f.BtnGameWonHome, f.BtnGameLevelSelection, f.BtnGameWonClaimRewardAd}},
    };
    for (const Case& c : cases) {
        c.show();
        for (engine::Button* button : c.buttons) {
            // The wait starts anew with each opening. The won panel's buttons are live at the end
            // of the story case and must be off again as soon as the endless case opens.
            EXPECT_FALSE(button->IsInteractable()) << c.name;
        }
        // 0.4 seconds is still inside the half second, and the 0.15 that follows makes 0.55, just
        // past it. The two checks thus pin the delay between those times.
        Step(0.4f);
        for (engine::Button* button : c.buttons) {
            EXPECT_FALSE(button->IsInteractable()) << c.name;
        }
        Step(0.15f);
        for (engine::Button* button : c.buttons) {
            EXPECT_TRUE(button->IsInteractable()) << c.name;
        }
    }
}

TEST_F(BattleOverlays, LostPanelOffersTheExtraLifeOnlyWhenItIsLeft) {
    // True comes first, so the second opening has to hide the button and text that the first one
    // showed. The way home is there in both cases.
    for (bool canGetExtraLife : {true, false}) {
        panel->ShowGameLostPanel(canGetExtraLife);
        UIGameLostModal* lost = panel->LostModal();
        EXPECT_EQ(lost->lblTitle->text, "Defeat");
        EXPECT_EQ(Shown(lost->btnContinueAd), canGetExtraLife);
        EXPECT_EQ(Shown(lost->lblContinue), canGetExtraLife);
        EXPECT_TRUE(Shown(lost->btnHome));
        EXPECT_EQ(lost->lblHome->text, "Home");
    }
}

TEST_F(BattleOverlays, StoryHeroRowsShowLevelBarAndPercentageOfTheExperience) {
    struct Case {
        double exp;
        const char* level;
        float bar;
        const char* percent;
        bool max;
    };
    // Percentages are rounded to whole numbers: 1 / 6 is 16.7 and shows as 17%, 1 / 30 is 3.3 and
    // shows as 3%. The last two rows hold the cap: 980299 already gives level 99 with a full bar
    // and the maximum marks, and more experience changes nothing.
    const Case cases[] = {
        {0, "0", 0.0f, "0%", false},
        // Level 1 runs from 0 to 6.
        {1, "1", 1.0f / 6, "17%", false},
        // 22 x 5 / 4 = 27: level 3, from 21 to 51, so 1 of 30.
        {22, "3", 1.0f / 30, "3%", false},
        {980299, "99", 1.0f, "100%", true},
        {5000000, "99", 1.0f, "100%", true},
    };
    std::vector<std::string> pictures(4, "twemoji/1f426");
    std::vector<std::string> names{"A", "B", "C", "D"};
    for (const Case& c : cases) {
        // All four heroes get the same experience, so one expected row serves for every line of
        // the panel.
        panel->ShowGameWonPanelStoryMode(1250, pictures, names, {c.exp, c.exp, c.exp, c.exp});
        frontEnd.Frame();
        UIGameWonModal* won = panel->WonModal();
        EXPECT_TRUE(Shown(won->areaStoryStageClear));
        EXPECT_FALSE(Shown(won->areaEndlessStageClear));
        for (GameFinishedHeroPrefab* row : won->lstGameFinishedHeroPrefab) {
            ASSERT_TRUE(Shown(row));
            EXPECT_EQ(row->lblHeroLevel->text, c.level) << c.exp;
            EXPECT_NEAR(row->sliderExp->value(), c.bar, 1e-4) << c.exp;
            EXPECT_NEAR(row->imgExpFill->fillAmount, c.bar, 1e-4) << c.exp;
            EXPECT_EQ(row->lblCurrentExp->text, c.percent) << c.exp;
            EXPECT_EQ(Shown(row->imgMaxExp), c.max) << c.exp;
            EXPECT_EQ(Shown(row->imgMaxLevel), c.max) << c.exp;
        }
        // Rows keep the order of the lists passed in, so index 2 carries the third name.
        EXPECT_EQ(won->lstGameFinishedHeroPrefab[2]->lblHeroName->text, "C");
    }
    // Changes a single row while the panel stays open. The loop left it at level 99, so "3" can
    // only come from this call.
    panel->UpdateGameWonModalHeroExpInfo(1, 22);
    EXPECT_EQ(panel->WonModal()->lstGameFinishedHeroPrefab[1]->lblHeroLevel->text, "3");
}

TEST_F(BattleOverlays, WonPanelFormsAndTheBonusRow) {
    // Empty hero lists are accepted; the reward is still shown, with its thousands separated.
    panel->ShowGameWonPanelStoryMode(1234567, {}, {}, {});
    UIGameWonModal* won = panel->WonModal();
    EXPECT_EQ(won->lblTitle->text, "Victory!");
    EXPECT_EQ(won->rewardItemBase->lblReward->text, "1,234,567");
    EXPECT_TRUE(Shown(won->rewardItemBase->imgCoin));
    EXPECT_FALSE(Shown(won->rewardItemBase->imgGem));
    EXPECT_FALSE(Shown(won->rewardItemBase->lblBonus));
    EXPECT_FALSE(Shown(won->rewardItemBonus));
    EXPECT_EQ(won->lblLevelSelection->text, "Levels");
    EXPECT_TRUE(Shown(won->btnClaimRewardAd));

    // After the ad the bonus row appears and the claim button goes, so the same panel does not
    // offer the ad again.
    panel->UpdateGameWonModalAfterAdsPerExtraCoins(500);
    EXPECT_TRUE(Shown(won->rewardItemBonus));
    EXPECT_EQ(won->rewardItemBonus->lblReward->text, "500");
    EXPECT_EQ(won->rewardItemBonus->lblBonus->text, "Bonus");
    EXPECT_TRUE(Shown(won->rewardItemBonus->imgBonusBg));
    EXPECT_FALSE(Shown(won->rewardItemBonus->imgGem));
    EXPECT_FALSE(Shown(won->btnClaimRewardAd));

    // Endless: no hero rows, and the second button leads home.
    panel->ShowGameWonPanelEndlessMode(320, 1850, 2400, 12);
    EXPECT_FALSE(Shown(won->areaStoryStageClear));
    EXPECT_TRUE(Shown(won->areaEndlessStageClear));
    EXPECT_EQ(won->lblLevelSelection->text, "Home");
    EXPECT_EQ(won->lblCurrentScoreValue->text, "1,850");
    EXPECT_EQ(won->lblBestScoreValue->text, "2,400");
    EXPECT_EQ(won->lblCurrentRankValue->text, "12");
    EXPECT_FALSE(Shown(won->rewardItemBonus));
    EXPECT_TRUE(Shown(won->btnClaimRewardAd));
}

// Stands in for the real controller and only counts the calls, so entering and leaving the panel
// can be checked without running a battle.
class CountingController : public GameScreenController {
public:
    void Init() override { ++inits; }
    void Dispose() override { ++disposes; }
    int inits = 0;
    int disposes = 0;
};

TEST_F(BattleOverlays, EnteringStartsTheControllerAndLeavingStopsItAndHidesThePanel) {
    CountingController controller;
    // SetUp has already entered the panel once, before this controller was attached, so the count
    // below covers only the InitPanel call made here.
    panel->controller = &controller;
    panel->ShowGamePausedPanel();
    // Left open on purpose: entering the panel has to clear it and bring back the pause button it
    // took away.
    panel->ShowGameLostPanel(false);
    panel->InitPanel(nullptr, nullptr);
    EXPECT_EQ(controller.inits, 1);
    EXPECT_EQ(ShownOverlays(), 0);
    EXPECT_TRUE(Shown(panel->Fields.BtnPause));
    EXPECT_TRUE(Shown(panel));
    panel->DisposePanel();
    EXPECT_EQ(controller.disposes, 1);
    EXPECT_FALSE(Shown(panel));
}

} // namespace

namespace {

class BattleButtonsTaps : public BattleOverlays {
protected:
    // A finger on the button's centre: whether its click ran.
    bool Tap(engine::Button* button) {
        int clicks = 0;
        const engine::Listener listener = button->onClick.AddListener([&] { ++clicks; });
        // The rectangle's x and y are used as the centre directly, with no half width or height
        // added.
        const engine::Rect rect = engine::Canvas::WorldRect(*button->object());
        frontEnd.InjectPointerDown({rect.x, rect.y});
        // A frame runs between press and release, so the front end handles them as two separate
        // events.
        frontEnd.Frame();
        frontEnd.InjectPointerUp({rect.x, rect.y});
        frontEnd.Frame();
        // The listener writes to the local count by reference, so it must be gone before this
        // method returns; a later click would otherwise write to a variable that no longer exists.
        button->onClick.RemoveListener(listener);
        // Exactly one click counts as a tap; a press that ran the handler twice fails as well.
        return clicks == 1;
    }
};

TEST_F(BattleButtonsTaps, EveryButtonTakesAFingerWhereItIsDrawn) {
    const auto& f = panel->Fields;
    struct Case {
        const char* name;
        std::function<void()> show;
        engine::Button* button;
    };
    // The empty functions are for the game's own buttons, which are tapped with no overlay open.
    // The others need their overlay opened first.
    const std::vector<Case> cases{
        {"pause", [] {}, f.BtnPause},
        {"speed", [] {}, f.BtnChangeGameSpeed},
        {"special", [] {}, f.BtnSpecialAttackBomb},
        {"start", [&] { panel->ShowBattleVsSplashPanel("", 1, 1, {}, {}); }, f.BtnStartGame},
        {"resume", [&] { panel->ShowGamePausedPanel(); }, f.BtnResumeGame},
        {"give up", [&] { panel->ShowGamePausedPanel(); }, f.BtnPauseHome},
        {"continue", [&] { panel->ShowGameLostPanel(true); }, f.BtnGameLostContinueAd},
        {"lost home", [&] { panel->ShowGameLostPanel(true); }, f.BtnGameLostHome},
        {"won home", [&] { panel->ShowGameWonPanelStoryMode(1, {}, {}, {}); }, f.BtnGameWonHome},
        {"levels", [&] { panel->ShowGameWonPanelStoryMode(1, {}, {}, {}); }, f.BtnGameLevelSelection},
        {"claim", [&] { panel->ShowGameWonPanelStoryMode(1, {}, {}, {}); }, f.BtnGameWonClaimRewardAd},
    };
    for (const Case& c : cases) {
        // Each case starts from the bare game, so an overlay left by the case before cannot cover
        // the button under test.
        panel->HideAllModals();
        panel->ShowGame();
        c.show();
        // Outlasts the half second during which the end panels' buttons ignore taps.
        Step(0.6f);
        EXPECT_TRUE(Tap(c.button)) << c.name;
    }
    // Under an overlay the game's own buttons take nothing.
    panel->ShowGamePausedPanel();
    EXPECT_FALSE(Tap(f.BtnSpecialAttackBomb));
}

} // namespace
