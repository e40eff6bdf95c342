#include "game/shell/utils/UtilsUserInterface.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

namespace UI = Halvane::Utils::UserInterface;

// Counts how often its object is switched on and off.
class EnableCounter : public engine::Component {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

TEST(UtilsUserInterface, AbsentTargetsAreSkipped) {
    UI::Show(static_cast<engine::Object*>(nullptr), true);
    UI::Show(static_cast<engine::Button*>(nullptr), false);
    UI::SetEnabled(nullptr, true);
    UI::SetInteractable(nullptr, false);
    UI::SetText(static_cast<engine::Label*>(nullptr), "x");
    UI::SetText(static_cast<engine::TextInput*>(nullptr), "x");
    UI::SetImage(nullptr, engine::Sprite{"a.png"});
}

TEST(UtilsUserInterface, ShowTouchesTheFlagOnlyOnARealChange) {
    engine::World world;
    engine::Object* object = world.CreateObject("Widget");
    auto* counter = object->AddComponent<EnableCounter>();
    auto* button = object->AddComponent<engine::Button>();
    const int enablesAtStart = counter->enables;
    UI::Show(button, true);
    EXPECT_EQ(counter->enables, enablesAtStart);
    UI::Show(button, false);
    UI::Show(object, false);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(counter->disables, 1);
    UI::Show(object, true);
    EXPECT_EQ(counter->enables, enablesAtStart + 1);
}

TEST(UtilsUserInterface, EnabledAndInteractableAreSeparateSwitches) {
    engine::World world;
    auto* button = world.CreateObject("btn")->AddComponent<engine::Button>();
    UI::SetEnabled(button, false);
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(button->interactable);
    UI::SetEnabled(button, true);
    UI::SetInteractable(button, false);
    EXPECT_TRUE(button->enabled());
    EXPECT_FALSE(button->IsInteractable());
}

} // namespace
