/*
 * Checks how AnimatorManager fills a character slot with a figure, plays its states and puts up
 * notices, and how BattleEffects shows a hit. The fixture parses two small JSON tables into the
 * hero and shop objects that the tests hand to each call, so the expected offsets, texts and
 * missing entries come from this file and not from shipped content. A test creates a slot under
 * the shared area, gives it to the holder and steps frames, since removals and state changes are
 * looked at only after a frame has run. Objects that may vanish are held through engine::Ref,
 * whose get() then gives null.
 */
#include "game/battle/screen/AnimatorManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessFrontEnd.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/CharactersContainersPrefabs.h"
#include "game/shell/visual/ScriptableObjectEffects.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/shell/visual/ScriptableObjectShop.h"
#include "game/shell/visual/VisualAssetPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The second entry is the one an unknown id ends up with. It leaves out OffsetX, and the tests
// expect 0 for it.
const char* HEROES = R"({"heroesPrefab": [
  {"Id": "corvo", "Sprite": "twemoji/1f426", "Animator": {"Picture": "twemoji/1f426", "OffsetX": 5, "OffsetY": 40}},
  {"Id": "basecharacter", "Animator": {"Picture": "twemoji/1f464", "OffsetY": 30}}
]})";

// The tests lean on HeroDamage's numbers: 120 is the starting height, and 0.8 seconds and a rise
// of 80 decide how far the number has climbed and when it is gone. Its "0" is only a placeholder
// for the amount passed in.
const char* SHOP = R"({"currencies": [], "products": [], "rewardAnimations": [
  {"Id": "HeroDamage", "RewardAnimator": {"Text": "0", "TextColour": "#ff4d4d", "OffsetY": 120, "Duration": 0.8, "Rise": 80}},
  {"Id": "RewardCoins", "RewardAnimator": {"Picture": "twemoji/1fa99", "Duration": 1.5}},
  {"Id": "RewardDouble", "RewardAnimator": {"Picture": "twemoji/1f381", "Duration": 1.5}}
]})";

class AnimatorManagerTest : public ::testing::Test {
protected:
    AnimatorManagerTest()
        : heroes(ScriptableObjectHeroes::FromJson(nlohmann::json::parse(HEROES))),
          shop(ScriptableObjectShop::FromJson(nlohmann::json::parse(SHOP))) {
        area = world.CreateObject("fightingArea");
        engine::SetSize(area, {1080, 1920});
        prefabs = area->AddComponent<CharactersContainersPrefabs>();
        // The holder sits on an object of its own, outside the area. When a test destroys it and
        // the slot goes too, that is the holder's doing and not a parent taking its child along.
        holder = world.CreateObject("holder")->AddComponent<AnimatorManager>();
    }
    void Frame() { frontEnd.Frame(1.0f / 60); }
    static bool Alive(const engine::Ref<engine::Object>& ref) { return ref.get() != nullptr; }

    // Declared before the front end, which is built on it, so the world is also the one destroyed
    // later.
    engine::World world;
    engine::HeadlessFrontEnd frontEnd{world};
    ScriptableObjectHeroes heroes;
    ScriptableObjectShop shop;
    engine::Object* area = nullptr;
    CharactersContainersPrefabs* prefabs = nullptr;
    AnimatorManager* holder = nullptr;
};

TEST_F(AnimatorManagerTest, FiguresFaceTheOtherSideAndFallBackToTheBaseCharacter) {
    struct Case {
        const char* id;
        AnimationDirection direction;
        const char* picture;
        float scaleX;
        engine::Vec3 offset;
    };
    const Case cases[] = {
        {"corvo", AnimationDirection::East, "1f426", 1, {5, 40, 0}},
        {"corvo", AnimationDirection::West, "1f426", -1, {5, 40, 0}},
        {"nobody", AnimationDirection::East, "1f464", 1, {0, 30, 0}},
    };
    // One holder serves all the cases, so from the second case on ShowHero also has to let go of
    // the slot before.
    for (const Case& c : cases) {
        engine::Object* slot = prefabs->InstantiateTeamMember(1, area);
        holder->ShowHero(c.id, slot, c.direction, &heroes);
        ASSERT_NE(holder->Figure(), nullptr) << c.id;
        EXPECT_EQ(holder->container.get(), slot);
        // Facing west mirrors the slot, not the figure: the slot's x scale turns to -1 while the
        // figure keeps its offset of {5, 40}.
        EXPECT_FLOAT_EQ(slot->localScale().x, c.scaleX) << c.id;
        EXPECT_EQ(holder->Figure()->localPosition(), c.offset) << c.id;
        const auto* renderer = holder->Figure()->GetComponent<engine::SpriteRenderer>();
        // Without the art package (scripts/setup installs it) a figure has no picture to name.
        if (VisualAssetPaths::Resolve("twemoji/1f426")) {
            EXPECT_NE(renderer->sprite.path.find(c.picture), std::string::npos) << renderer->sprite.path;
        }
        // The bird looks left in its picture, so it is turned to look east; the bust looks ahead.
        EXPECT_EQ(renderer->flipX, std::string(c.picture) == "1f426") << c.id;
        // The holder remembers the id it was asked for, even when the figure is the fallback:
        // "nobody" stays "nobody".
        EXPECT_EQ(holder->cardId, c.id);
    }
}

TEST_F(AnimatorManagerTest, AHolderOwnsOneContainerAtATime) {
    engine::Ref<engine::Object> first = prefabs->InstantiateEnemy(0, area);
    holder->ShowHero("corvo", first.get(), AnimationDirection::West, &heroes);
    engine::Ref<engine::Object> second = prefabs->InstantiateEnemy(0, area);
    holder->ShowHero("corvo", second.get(), AnimationDirection::West, &heroes);
    // The old slot is checked after a frame, not straight after ShowHero.
    Frame();
    EXPECT_FALSE(Alive(first));
    EXPECT_TRUE(Alive(second));

    // The same container again (a new endless enemy in its slot): the figure changes, the
    // container stays and stays mirrored once.
    engine::Ref<engine::Object> oldFigure = holder->Figure();
    holder->ShowHero("nobody", second.get(), AnimationDirection::West, &heroes);
    Frame();
    EXPECT_TRUE(Alive(second));
    EXPECT_FALSE(Alive(oldFigure));
    // A mirror applied a second time would give -1 x -1 = 1, so -1 shows that the scale is set
    // afresh and not multiplied.
    EXPECT_FLOAT_EQ(second->localScale().x, -1);
    // The idle breathing has moved it a little by now.
    EXPECT_NEAR(holder->Figure()->localPosition().y, 30, 8);

    // The holder's container must go with it, although the two objects are not parent and child.
    engine::Destroy(holder->object());
    Frame();
    EXPECT_FALSE(Alive(second));
}

TEST_F(AnimatorManagerTest, WithoutAnyFigureTheGivenContainerIsDestroyed) {
    // This table has no base character either, so there is nothing to fall back to. The slot was
    // handed over all the same, and the holder removes it instead of leaving it empty.
    ScriptableObjectHeroes empty;
    engine::Ref<engine::Object> slot = prefabs->InstantiateTeamMember(0, area);
    holder->ShowHero("corvo", slot.get(), AnimationDirection::East, &empty);
    Frame();
    EXPECT_FALSE(Alive(slot));
    EXPECT_EQ(holder->Figure(), nullptr);
    holder->ExecuteAnimation("Attack"); // nothing to play, no crash
}

TEST_F(AnimatorManagerTest, AttackAndHitPlayAndReturnToIdle) {
    holder->ShowHero("corvo", prefabs->InstantiateTeamMember(2, area), AnimationDirection::East, &heroes);
    Frame();
    auto* animator = holder->Figure()->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->currentState(), "Idle");
    holder->ExecuteAnimation("Attack");
    Frame();
    EXPECT_EQ(animator->currentState(), "Attack");
    // 60 frames are one second, enough for the attack to end and the animator to go back to Idle
    // by itself.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_EQ(animator->currentState(), "Idle");
    holder->ExecuteAnimation("Hit");
    Frame();
    EXPECT_EQ(animator->currentState(), "Hit");
}

TEST_F(AnimatorManagerTest, DamageNumbersRiseOverTheDefenderAndGoAway) {
    engine::Object* container = world.CreateObject("EnemyDmg1");
    engine::SetSize(container, {160, 160});
    // The amount is shown as a whole number: 119.6 is rounded to "120", not cut to "119".
    engine::Ref<engine::Object> notice = holder->ShowAttackDamageAnimation(container, &shop, 119.6);
    ASSERT_TRUE(Alive(notice));
    EXPECT_EQ(notice->parent(), container);
    EXPECT_EQ(BattleEffects::NoticeText(notice.get())->text, "120");
    EXPECT_FLOAT_EQ(notice->localPosition().y, 120);
    // Half a second of the notice's 0.8. At an even pace it would have climbed 80 x 0.5 / 0.8 =
    // 50, to 170; asking only for more than 140 leaves room for easing.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_GT(notice->localPosition().y, 140);
    // One second in all, past the 0.8 the notice lasts.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_FALSE(Alive(notice));
}

TEST_F(AnimatorManagerTest, NoticesInTheScaledBoardContainerKeepTheirCanvasSize) {
    engine::Object* board = world.CreateObject("dotsBoardContainer");
    board->SetLocalScale({80, 80, 1});
    engine::Ref<engine::Object> notice = holder->ShowAttackDamageAnimation(board, &shop, 5);
    ASSERT_TRUE(Alive(notice));
    // The notice undoes its parent's scale: 1 / 80 = 0.0125 locally, which is 1 on the canvas. Its
    // height is divided in the same way, 120 / 80 = 1.5.
    EXPECT_FLOAT_EQ(notice->localScale().x * 80, 1);
    // 120 canvas units above the container's origin.
    EXPECT_FLOAT_EQ(notice->localPosition().y * 80, 120);
}

TEST_F(AnimatorManagerTest, RewardNoticesByAmountsAndMissingNoticesShowNothing) {
    engine::Object* container = world.CreateObject("rewards");
    struct Case {
        std::int64_t gems;
        std::int64_t coins;
        bool shown; // the table here has no "RewardGems"
    };
    // Coins alone and both amounts must give a notice. Gems alone give none for want of an entry,
    // and two zeros give none because there is nothing to reward.
    for (const Case c : {Case{0, 10, true}, Case{5, 10, true}, Case{5, 0, false}, Case{0, 0, false}}) {
        EXPECT_EQ(holder->ShowRewardAnimation(c.gems, c.coins, container, &shop) != nullptr, c.shown)
            << c.gems << " " << c.coins;
    }
    EXPECT_EQ(holder->ShowAdNotReadyAnimation(container, &shop), nullptr);
    // A null table is accepted too and gives no notice.
    EXPECT_EQ(holder->ShowBoardNoMovesAvailableAnimation(container, nullptr), nullptr);
}

TEST_F(AnimatorManagerTest, HitEffectsRemoveThemselves) {
    // The 0 and 40 are added to the position given: {100, 200, 2} becomes {100, 240, 2}, with the
    // depth unchanged.
    EffectTemplate hit{"twemoji/1f4a5", 0, 40, 1.2f, 0.35f};
    engine::Ref<engine::Object> effect = BattleEffects::ShowEffect(&hit, area, {100, 200, 2});
    ASSERT_TRUE(Alive(effect));
    EXPECT_EQ(effect->localPosition(), (engine::Vec3{100, 240, 2}));
    // About 0.67 seconds, after which the effect must have removed itself without any call from
    // the test.
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    EXPECT_FALSE(Alive(effect));
    EXPECT_EQ(BattleEffects::ShowEffect(nullptr, area, {}), nullptr);
}

} // namespace
