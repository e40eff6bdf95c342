/*
 * Base class for battle screen tests. SetUp fills the global texts before building the panel, then
 * enters it, shows the game and runs one frame, so a test starts with no overlay open. The texts
 * are shared by the whole program, so TearDown resets them for whatever test comes next.
 */
#pragma once
// A battle screen built in a headless world with known texts, stepped frame by frame.

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessFrontEnd.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/text/Global.h"

#include <gtest/gtest.h>

class BattleScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameStrings& texts = Global::ApplicationStrings.Game;
        texts.LevelShort = "Lv. ";
        texts.PlayerTurn = "Your turn";
        texts.PlayerAttack = "Attack!";
        texts.EnemyAttack = "Enemy attack";
        texts.Victory = "Victory!";
        texts.Defeat = "Defeat";
        texts.GameWonLevelSelection = "Levels";
        texts.GameLostHome = "Home";
        texts.Bonus = "Bonus";
        texts.Speed = "Speed";
        texts.CurrentScore = "Score";
        engine::Object* canvas = world.CreateObject("Canvas");
        engine::SetSize(canvas, {1080, 1920});
        panel = canvas->CreateChild("UIGamePanel")->AddComponent<UIGamePanel>();
        panel->Build();
        panel->InitPanel(nullptr, nullptr);
        panel->ShowGame();
        frontEnd.Frame();
    }
    void TearDown() override { Global::ResetApplicationStrings(); }

    void Step(float seconds, float delta = 1.0f / 60) {
        // The small margin keeps rounding in the summed time from adding a frame: 0.4 seconds at
        // 1/60 is 24 frames, not 25.
        for (float t = 0; t < seconds - 1e-4f; t += delta) {
            frontEnd.Frame(delta);
        }
    }
    // Null counts as not shown, and so does an object that is active itself but has an inactive
    // ancestor.
    static bool Shown(const engine::Component* c) { return c != nullptr && c->object()->activeInHierarchy(); }
    static bool Shown(const engine::Object* o) { return o != nullptr && o->activeInHierarchy(); }

    engine::World world;
    engine::HeadlessFrontEnd frontEnd{world};
    UIGamePanel* panel = nullptr;
};
