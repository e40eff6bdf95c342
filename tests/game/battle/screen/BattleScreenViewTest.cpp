/*
 * Drives the battle panel through its update calls and checks what the player would see: fill
 * amounts, label texts and which objects are shown. A test changes the panel with an update, show
 * or reset call, runs a frame before it reads bar widgets, and then reads them through the panel's
 * accessors. Loops reuse one panel for all their cases, so the hit point and heart loops call
 * ResetHeroes first in each round to start from full bars and hearts.
 */
#include "BattleScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/screen/GameHeroStatPrefab.h"
#include "game/battle/screen/HeartsContainerPrefab.h"
#include "game/battle/screen/SpecialAttackBar.h"
#include "game/battle/screen/SpecialButtonPrefab.h"

#include <vector>

namespace {

// The empty subclass gives these tests a suite name of their own; panel, frontEnd and Step are
// inherited from the fixture.
class BattleScreenView : public BattleScreenFixture {};

TEST_F(BattleScreenView, FieldsHoldEveryButtonOfThePanelAndTheContainers) {
    const UIGamePanel::PublicFields& f = panel->Fields;
    const std::vector<engine::Button*> buttons{f.BtnPause,
                                               f.BtnStartGame,
                                               f.BtnGameWonHome,
                                               f.BtnGameLevelSelection,
                                               f.BtnGameWonClaimRewardAd,
                                               f.BtnGameLostHome,
                                               f.BtnGameLostContinueAd,
                                               f.BtnResumeGame,
                                               f.BtnPauseHome,
                                               f.BtnSpecialAttackHorizontal,
                                               f.BtnSpecialAttackVertical,
                                               f.BtnSpecialAttackBomb,
                                               f.BtnSpecialAttackSameType,
                                               f.BtnChangeGameSpeed};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Ends the test on a null button, because the next line dereferences it.
        ASSERT_NE(buttons[i], nullptr) << "button " << i;
        EXPECT_TRUE(buttons[i]->object()->IsChildOf(panel->object())) << "button " << i;
        // Comparing each button with the ones before it covers every pair once, which catches one
        // button wired to two fields.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(buttons[i], buttons[j]) << i << " and " << j;
        }
    }
    for (engine::Object* area : {f.GameArea, f.ModalArea, f.DotsBoardContainer, f.FightingArea}) {
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->IsChildOf(panel->object()));
    }
    EXPECT_NE(f.CharactersContainersPrefabs, nullptr);
    EXPECT_EQ(f.LstTeamDmgAnimatorContainers.size(), 4u);
    EXPECT_EQ(f.LstEnemyDmgAnimatorContainers.size(), 4u);
    // The board container turns board units into pixels: one 1.5-unit cell is a tile.
    EXPECT_NEAR(f.DotsBoardContainer->localScale().x * 1.5f, 128.0f, 1e-3);
}

TEST_F(BattleScreenView, HitPointBarsFollowTheirSideAndSlotAndStayInRange) {
    struct Case {
        int slot;
        bool player;
        float value;
        float shown;
    };
    // The last two cases leave the range on purpose: 1.7 has to show as a full bar and -0.3 as an
    // empty one.
    const Case cases[] = {
        {0, true, 0.5f, 0.5f}, {3, false, 0.25f, 0.25f}, {2, true, 1.7f, 1.0f}, {1, false, -0.3f, 0.0f}};
    for (const Case& c : cases) {
        // Refills all eight bars, so the case before leaves nothing behind and 1.0 is the right
        // value for the seven bars this case does not address.
        panel->ResetHeroes(CustomEnums::GameType::Story);
        panel->UpdateHeroHpBar(c.slot, c.player, c.value);
        frontEnd.Frame();
        for (int slot = 0; slot < 4; ++slot) {
            for (bool player : {true, false}) {
                GameHeroStatPrefab* bar = panel->HpBar(slot, player);
                const float expected = slot == c.slot && player == c.player ? c.shown : 1.0f;
                EXPECT_FLOAT_EQ(bar->sliderHpBar->value(), expected) << slot << player;
                EXPECT_FLOAT_EQ(bar->imgHpBarFg->fillAmount, expected) << slot << player;
            }
        }
    }
    // A slot outside the team is ignored, not a crash.
    panel->UpdateHeroHpBar(4, true, 0.1f);
    panel->UpdateHeroHpBar(-1, false, 0.1f);
    // The accessor answers null for a slot outside 0 to 3, so its result needs a check when the
    // slot is not known to be in range.
    EXPECT_EQ(panel->HpBar(4, true), nullptr);
}

TEST_F(BattleScreenView, LostHitPointsDrainAfterTheBarAndARefillShowsAtOnce) {
    GameHeroStatPrefab* bar = panel->HpBar(0, false);
    panel->UpdateHeroHpBar(0, false, 0.2f);
    frontEnd.Frame();
    // One frame after the hit the foreground already stands at 0.2 while the trail is still close
    // to 1.0; the gap between them is the loss the player sees draining.
    EXPECT_GT(bar->imgHpBarTrail->fillAmount, 0.9f);
    EXPECT_FLOAT_EQ(bar->imgHpBarFg->fillAmount, 0.2f);
    // Gives the trail time to drain, after which it has to rest exactly on the foreground's 0.2.
    Step(1.5f);
    EXPECT_FLOAT_EQ(bar->imgHpBarTrail->fillAmount, 0.2f);
    // Going up there is no drain: a single frame is enough for the trail to jump from 0.2 to 1.0.
    panel->UpdateHeroHpBar(0, false, 1.0f);
    frontEnd.Frame();
    EXPECT_FLOAT_EQ(bar->imgHpBarTrail->fillAmount, 1.0f);
}

TEST_F(BattleScreenView, LevelLabelsReadTheShortLevelTextAndTheLevel) {
    panel->UpdateHeroLevel(2, false, 14);
    EXPECT_EQ(panel->HpBar(2, false)->lblHeroLevel->text, "Lv. 14");
    // Slot 2 exists on both sides, so the untouched player label shows that the side is respected
    // as well as the slot.
    EXPECT_EQ(panel->HpBar(2, true)->lblHeroLevel->text, "");
}

TEST_F(BattleScreenView, HeartsOfTheDefendingSideShowOnePerRemainingLife) {
    struct Case {
        int remaining;
        bool attackerIsPlayer;
    };
    // The cases cover no heart, some, exactly all and more than there are: with 7 remaining, every
    // heart is shown and nothing past the last one is touched.
    for (const Case c : {Case{3, false}, Case{0, true}, Case{5, false}, Case{1, true}, Case{7, true}}) {
        panel->ResetHeroes(CustomEnums::GameType::Story);
        panel->UpdateRemainingHearts(c.remaining, c.attackerIsPlayer);
        // The attacking side names whose hearts do NOT change.
        HeartsContainerPrefab* defender = c.attackerIsPlayer ? panel->EnemyHearts() : panel->PlayerHearts();
        HeartsContainerPrefab* attacker = c.attackerIsPlayer ? panel->PlayerHearts() : panel->EnemyHearts();
        for (int i = 0; i < HeartsContainerPrefab::HEARTS; ++i) {
            // Heart i stands for life i + 1. With 3 remaining, hearts 0, 1 and 2 are shown and
            // hearts 3 and 4 are hidden.
            EXPECT_EQ(Shown(defender->imgHeartsFull[i]), c.remaining >= i + 1)
                << c.remaining << " heart " << i;
        }
        // Still full from ResetHeroes, which proves that the call changed the defender alone.
        EXPECT_EQ(attacker->ShownHearts(), HeartsContainerPrefab::HEARTS);
    }
}

TEST_F(BattleScreenView, SpecialButtonsLightUpWhenTheManaReachesTheirPrice) {
    struct Case {
        float mana;
        int lit; // the first `lit` buttons (horizontal, vertical, bomb, same type)
    };
    // Button i costs (i + 1) / 4 of the bar, and reaching the price exactly is enough: 0.74 lights
    // two buttons, 0.75 lights three. The values sit on and just below the thresholds to pin that
    // comparison down.
    for (const Case c : {Case{0, 0}, Case{0.24f, 0}, Case{0.25f, 1}, Case{0.5f, 2}, Case{0.74f, 2},
                         Case{0.75f, 3}, Case{0.99f, 3}, Case{1.0f, 4}}) {
        panel->UpdatePlayerHeroSpecialAttackBar(c.mana);
        frontEnd.Frame();
        SpecialAttackBar* bar = panel->SpecialAttacks();
        EXPECT_FLOAT_EQ(bar->sliderMana->value(), c.mana);
        EXPECT_FLOAT_EQ(bar->imgManaFill->fillAmount, c.mana);
        const auto buttons = bar->Buttons();
        for (int i = 0; i < 4; ++i) {
            const bool lit = i < c.lit;
            EXPECT_EQ(Shown(buttons[i]->imgActive), lit) << c.mana << " button " << i;
            EXPECT_EQ(Shown(buttons[i]->imgGlow), lit) << c.mana << " button " << i;
            EXPECT_EQ(Shown(buttons[i]->imgInactive), !lit) << c.mana << " button " << i;
        }
    }
}

TEST_F(BattleScreenView, ResetHeroesPreparesEachModesHeartsAndScore) {
    // Endless comes first, so the Story round also proves that a reset brings back the enemy
    // hearts and hides the score area again.
    for (auto mode : {CustomEnums::GameType::Endless, CustomEnums::GameType::Story}) {
        // These four calls spoil the bar, the mana and the hearts of both sides, so that the
        // checks below cannot pass on untouched defaults.
        panel->UpdateHeroHpBar(1, true, 0.2f);
        panel->UpdatePlayerHeroSpecialAttackBar(0.8f);
        panel->UpdateRemainingHearts(1, true);
        panel->UpdateRemainingHearts(2, false);
        panel->ResetHeroes(mode);
        const bool endless = mode == CustomEnums::GameType::Endless;
        EXPECT_FLOAT_EQ(panel->HpBar(1, true)->Value(), 1.0f);
        EXPECT_FLOAT_EQ(panel->SpecialAttacks()->Mana(), 0.0f);
        EXPECT_EQ(panel->PlayerHearts()->ShownHearts(), 5);
        EXPECT_EQ(Shown(panel->ScoreArea()), endless);
        EXPECT_EQ(Shown(panel->EnemyHearts()), !endless);
        EXPECT_EQ(Shown(panel->EnemyHeartsList()), !endless);
        // Endless hides the enemy hearts, so their count is checked in Story alone.
        if (!endless) {
            EXPECT_EQ(panel->EnemyHearts()->ShownHearts(), 5);
        }
    }
}

TEST_F(BattleScreenView, SpeedScoreAndTexts) {
    for (const auto& [speed, text] :
         std::vector<std::pair<float, std::string>>{{1, "1x"}, {2, "2x"}, {4, "4x"}}) {
        panel->UpdateCurrentSpeedButton(speed);
        EXPECT_EQ(panel->CurrentSpeedLabel()->text, text);
    }
    EXPECT_EQ(panel->CurrentScoreValueLabel()->text, "0");
    panel->UpdateCurrentScore(1250);
    EXPECT_EQ(panel->CurrentScoreValueLabel()->text, "1250");
    // The loop above left the label at 4x, so reading 1x afterwards shows that InitPanel resets
    // the speed text. Both arguments may be null here.
    panel->InitPanel(nullptr, nullptr);
    EXPECT_EQ(panel->CurrentSpeedLabel()->text, "1x");
}

TEST_F(BattleScreenView, OneBannerAtATime) {
    EXPECT_FALSE(Shown(panel->PlayerTurnBanner()) || Shown(panel->PlayerAttackBanner()) ||
                 Shown(panel->EnemyTurnBanner()));
    panel->ShowPlayerTurnPhase();
    EXPECT_TRUE(Shown(panel->PlayerTurnBanner()));
    // Each phase call has to hide the banner of the phase before it as well as show its own; the
    // order enemy after player, then player attack, checks two such handovers.
    panel->ShowEnemyAttackPhase();
    EXPECT_FALSE(Shown(panel->PlayerTurnBanner()));
    EXPECT_TRUE(Shown(panel->EnemyTurnBanner()));
    panel->ShowPlayerAttackPhase();
    EXPECT_TRUE(Shown(panel->PlayerAttackBanner()));
    EXPECT_FALSE(Shown(panel->EnemyTurnBanner()));
    EXPECT_EQ(panel->PlayerAttackBanner()->Find("lblPlayerAttackPhase")->GetComponent<engine::Label>()->text,
              "Attack!");
    // Returning to the game shows no new banner but still has to clear the last one.
    panel->ShowGame();
    EXPECT_FALSE(Shown(panel->PlayerAttackBanner()));
}

} // namespace
