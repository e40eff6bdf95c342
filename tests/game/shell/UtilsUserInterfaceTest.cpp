/*
 * Checks the small setters that change a widget or its object. A table runs each setter first with
 * a null target, which must do nothing, and then with a real one, which must show the change. Two
 * further tests cover side effects: Show must not trigger enable or disable callbacks when nothing
 * changes, and the enabled and interactable switches must not affect each other.
 */
#include "game/shell/utils/UtilsUserInterface.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// One widget of each kind a setter takes; `present` false hands the setters null pointers.
struct Widgets {
    // All the widgets sit on one object, so hiding any of them through Show clears the active flag
    // of that shared object. The world owns what is created here, so the pointers are valid only
    // as long as it lives.
    explicit Widgets(engine::World& world) : object(world.CreateObject("Widget")) {
        button = object->AddComponent<engine::Button>();
        label = object->AddComponent<engine::Label>();
        input = object->AddComponent<engine::TextInput>();
        image = object->AddComponent<engine::Image>();
    }
    engine::Object* object;
    engine::Button* button;
    engine::Label* label;
    engine::TextInput* input;
    engine::Image* image;
};

TEST(UtilsUserInterface, EachSetterChangesItsTargetAndSkipsAnAbsentOne) {
    struct Case {
        const char* name;
        // The conditional in each setter still yields a pointer of the widget's type when the
        // target is null, so the same overload is called in both runs.
        std::function<void(Widgets*)> set; // null: every target absent
        std::function<bool(const Widgets&)> changed;
    };
    const std::vector<Case> cases = {
        {"Show(object)", [](Widgets* w) { UI::Show(w ? w->object : nullptr, false); },
         [](const Widgets& w) { return !w.object->activeSelf(); }},
        {"Show(widget)", [](Widgets* w) { UI::Show(w ? w->button : nullptr, false); },
         [](const Widgets& w) { return !w.object->activeSelf(); }},
        {"SetEnabled", [](Widgets* w) { UI::SetEnabled(w ? w->button : nullptr, false); },
         [](const Widgets& w) { return !w.button->enabled(); }},
        {"SetInteractable", [](Widgets* w) { UI::SetInteractable(w ? w->button : nullptr, false); },
         [](const Widgets& w) { return !w.button->interactable; }},
        {"SetText(label)", [](Widgets* w) { UI::SetText(w ? w->label : nullptr, "x"); },
         [](const Widgets& w) { return w.label->text == "x"; }},
        {"SetText(input)", [](Widgets* w) { UI::SetText(w ? w->input : nullptr, "x"); },
         [](const Widgets& w) { return w.input->text() == "x"; }},
        {"SetImage", [](Widgets* w) { UI::SetImage(w ? w->image : nullptr, engine::Sprite{"a.png"}); },
         [](const Widgets& w) { return w.image->sprite.path == "a.png"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps changes apart: both Show cases clear the same flag, and
        // the second would otherwise start out already changed.
        engine::World world;
        Widgets widgets(world);
        // The change must be absent at the start, or the final check would prove nothing about the
        // setter.
        ASSERT_FALSE(c.changed(widgets));
        c.set(nullptr);
        EXPECT_FALSE(c.changed(widgets));
        c.set(&widgets);
        EXPECT_TRUE(c.changed(widgets));
    }
}

TEST(UtilsUserInterface, ShowTouchesTheFlagOnlyOnARealChange) {
    engine::World world;
    engine::Object* object = world.CreateObject("Widget");
    auto* counter = object->AddComponent<EnableCounter>();
    auto* button = object->AddComponent<engine::Button>();
    // Adding the component may already have called OnEnable, so later counts are compared with
    // this value and not with zero.
    const int enablesAtStart = counter->enables;
    UI::Show(button, true);
    EXPECT_EQ(counter->enables, enablesAtStart);
    UI::Show(button, false);
    // The object is already hidden through its button, so this second call must not add another
    // OnDisable, and the count stays at 1.
    UI::Show(object, false);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(counter->disables, 1);
    UI::Show(object, true);
    EXPECT_EQ(counter->enables, enablesAtStart + 1);
}

TEST(UtilsUserInterface, EnabledAndInteractableAreSeparateSwitches) {
    engine::World world;
    auto* button = world.CreateObject("btn")->AddComponent<engine::Button>();
    // Disabling the component must leave the interactable flag alone, and the second half checks
    // the reverse.
    UI::SetEnabled(button, false);
    EXPECT_FALSE(button->enabled());
    EXPECT_TRUE(button->interactable);
    UI::SetEnabled(button, true);
    UI::SetInteractable(button, false);
    EXPECT_TRUE(button->enabled());
    EXPECT_FALSE(button->IsInteractable());
}

} // namespace
