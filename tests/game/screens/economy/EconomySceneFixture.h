#pragma once
// The game scene opened at the home screen, as in the home screen's tests, but over an
// EconomyBackend, so a test decides what each cloud function answers and when.

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/shell/hub/CommonMethods.h"
#include "tests/game/screens/economy/EconomyBackend.h"
#include "tests/game/screens/home/HomeSceneFixture.h"

#include <string>

class EconomySceneTest : public BasicHomeSceneTest<testing_backend::EconomyBackend> {
protected:
    void SetUp() override {
        BasicHomeSceneTest::SetUp();
        OpenHome();
    }

    // Opens a screen from home and lets its first answers arrive.
    void Open(State state, int frames = 3) {
        Enter(state);
        Frames(frames);
    }
    // Frames of a whole second each: the menus' countdowns run on real (unscaled) time.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(1.0f);
        }
    }
    engine::Object* Find(const std::string& path) { return world.FindUnique(path, false); }
    bool Shown(const std::string& path) {
        engine::Object* object = Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // Shown and taking taps.
    bool Live(const std::string& path) {
        engine::Object* object = Find(path);
        auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && object->activeInHierarchy() && button->enabled() &&
               button->IsInteractable();
    }
    // What a label shows, hidden or not.
    std::string TextOf(const std::string& path) {
        engine::Object* target = Find(path);
        auto* label = target != nullptr ? target->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : "<no label at " + path + ">";
    }
    bool ErrorShown() { return Shown(ScreenPanel() + "/modalError"); }
    bool LoadingShown() { return GameManager::CommonMethods::Loader::Holds() > 0; }
    // The panel of the current screen, for paths that several screens share ("modalError").
    virtual std::string ScreenPanel() { return ""; }
};
