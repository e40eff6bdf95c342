/*
 * Widgets are driven with pointer and keyboard input, and the tests check which of them react,
 * mostly by counting clicks. AddButton ties a button to a counter, and Press, Move, Release and
 * Tap act at canvas positions with the origin at the centre and y up. Input posted straight to
 * engine::Input is followed by Frame before its effect is checked. Nothing is drawn here, so hits
 * and drags have to work from the objects' own geometry and state.
 */
#include "UiScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using uitest::UiScene;

class EventSystemTest : public ::testing::Test, public UiScene {};

TEST_F(EventSystemTest, AClickIsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    AddButton("A", {0, 0}, &a);
    AddButton("B", {0, 300}, &b);

    Tap({10, 10});
    EXPECT_EQ(a, 1);

    // Pressed on A, released on B: nobody clicks.
    Press({0, 0});
    // A covers y from -50 to 50 and B from 250 to 350, so this leaves A completely and ends on B.
    Move({0, 300});
    Release({0, 300});
    // Pressed on A, moved away and back: A clicks.
    Press({0, 0});
    Move({0, 600});
    // The pointer comes back to another point than the one pressed. What counts is that the same
    // button lies under the release.
    Move({5, 5});
    Release({5, 5});
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);

    // The press alone does nothing; only the release over the button clicks.
    Press({0, 300});
    EXPECT_EQ(b, 0);
    Release({0, 300});
    EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameClick) {
    int clicks = 0;
    AddButton("A", {0, 0}, &clicks);
    // Both events are waiting when the one frame runs. Looking only at whether the pointer is down
    // at that moment would miss the click.
    engine::Input::PointerPressed({0, 0});
    engine::Input::PointerReleased({0, 0});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheTopmostWidgetUnderThePointerTakesTheClick) {
    int below = 0, above = 0, modalButton = 0;
    AddButton("Below", {0, 0}, &below);
    AddButton("Above", {50, 0}, &above); // later sibling, overlapping on x in [-50, 100]
    Tap({0, 0});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap({-90, 0}); // only Below is there
    EXPECT_EQ(below, 1);

    // A modal laid over everything takes every press, even with no button of its own there.
    engine::Object* modal = Panel("Modal");
    AddButton("BtnClose", {0, -500}, &modalButton, modal);
    Tap({-90, 0});
    Tap({0, -500});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(modalButton, 1);

    modal->SetActive(false);
    Tap({-90, 0});
    EXPECT_EQ(below, 2);
}

TEST_F(EventSystemTest, ALabelOnAButtonLetsThePressThrough) {
    int clicks = 0;
    engine::Button* button = AddButton("Btn", {0, 0}, &clicks);
    // The caption is a child lying over the whole button, so the label is the topmost thing at the
    // tapped point. The click arrives only if the label does not keep the press for itself.
    engine::Object* caption = button->object()->CreateChild("lblBtn");
    engine::SetSize(caption, {200, 100});
    caption->AddComponent<engine::Label>("Play");
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

// One combination of button flags and the number of clicks a single tap must then give. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct ButtonStateCase {
    const char* name;
    bool active;
    bool enabled;
    bool interactable;
    int clicks;
};

// EventSystemTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ButtonStateTest : public EventSystemTest, public ::testing::WithParamInterface<ButtonStateCase> {};

TEST_P(ButtonStateTest, OnlyAnActiveEnabledInteractableButtonFires) {
    const ButtonStateCase& c = GetParam();
    int clicks = 0;
    engine::Button* button = AddButton("Btn", {0, 0}, &clicks);
    button->object()->SetActive(c.active);
    button->SetEnabled(c.enabled);
    button->interactable = c.interactable;
    Tap({0, 0});
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(States, ButtonStateTest,
                         ::testing::Values(ButtonStateCase{"Normal", true, true, true, 1},
                                           ButtonStateCase{"Disabled", true, false, true, 0},
                                           ButtonStateCase{"NotInteractable", true, true, false, 0},
                                           ButtonStateCase{"Inactive", false, true, true, 0},
                                           ButtonStateCase{"DisabledAndNotInteractable", true, false, false,
                                                           0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, ButtonTurnedOffBetweenPressAndReleaseDoesNotFire) {
    int clicks = 0;
    engine::Button* button = AddButton("Btn", {0, 0}, &clicks);
    Press({0, 0});
    // The press landed on a working button, but its state is looked at again on release, so
    // turning it off in between stops the click.
    button->interactable = false;
    Release({0, 0});
    Press({0, 0});
    button->interactable = true;
    button->SetEnabled(false);
    Release({0, 0});
    EXPECT_EQ(clicks, 0);
}

// Above means up the hierarchy here: Inner is a child of Outer and lies in front of it. A disabled
// button acts as if it were not there, and the press goes to its ancestor; a non-interactable one
// still swallows the press without firing.
TEST_F(EventSystemTest, ADisabledButtonPassesThePressToTheButtonAboveItButANonInteractableOneKeepsIt) {
    int outer = 0, inner = 0;
    engine::Button* outerButton = AddButton("Outer", {0, 0}, &outer);
    engine::SetSize(outerButton->object(), {600, 600});
    engine::Button* innerButton = AddButton("Inner", {0, 0}, &inner, outerButton->object());

    innerButton->SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(outer, 1);

    innerButton->SetEnabled(true);
    innerButton->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
}

TEST_F(EventSystemTest, NonInteractableButtonIsDrawnGreyedAndDisabledKeepsItsLook) {
    engine::Button* button = AddButton("Btn", {0, 0}, nullptr);
    EXPECT_EQ(button->StateTint(), button->normalColor);
    button->SetEnabled(false);
    EXPECT_EQ(button->StateTint(), button->normalColor);
    // The button is still disabled at this point, so the cleared interactable flag decides the
    // tint whether or not the button is enabled.
    button->interactable = false;
    EXPECT_EQ(button->StateTint(), button->disabledColor);
}

TEST_F(EventSystemTest, DestroyingTheButtonInsideItsOwnClickHandlerIsSafe) {
    int clicks = 0;
    engine::Button* button = AddButton("Btn", {0, 0}, nullptr);
    engine::Object* panel = Panel("Panel", {400, 400});
    engine::Button* inPanel = AddButton("BtnClose", {0, 0}, nullptr, panel);
    // Destroy only marks the object during the click. The remaining listeners still run, and the
    // object is gone from the world once the tap is over, which is why one tap counts 2.
    button->onClick.AddListener([&] {
        ++clicks;
        engine::Destroy(button->object());
    });
    // A second listener still runs, and sees its object alive until the frame ends.
    button->onClick.AddListener([&] {
        ++clicks;
        EXPECT_TRUE(button->object()->isBeingDestroyed());
    });
    // This listener clears the very list it is being called from and then destroys the parent of
    // its button, so the event must survive both while it is still calling.
    inPanel->onClick.AddListener([&] {
        inPanel->onClick.RemoveAllListeners();
        engine::Destroy(panel);
    });

    engine::Vec2 at{0, 0};
    // The panel was added after Btn and covers it, so it has to be hidden for the first tap to
    // reach Btn.
    panel->SetActive(false);
    Tap(at);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(world.Find("Btn"), nullptr);

    panel->SetActive(true);
    Tap(at);
    EXPECT_EQ(world.Find("Panel"), nullptr);
    // Both widgets are gone by now, so this tap falls on nothing and the count stays at 2.
    Tap(at);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, DestroyingThePressedButtonBeforeReleaseIsSafe) {
    int clicks = 0;
    engine::Button* button = AddButton("Btn", {0, 0}, &clicks);
    Press({0, 0});
    engine::Destroy(button->object());
    // The frame carries out the destruction while the pointer is still down. The event system has
    // to forget its pressed object by then, or the release would reach a dead one.
    Frame();
    Release({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(stage.events().pressed(), nullptr);
}

TEST_F(EventSystemTest, AWidgetScaledToNothingIsNotHit) {
    int clicks = 0;
    engine::Button* button = AddButton("Btn", {0, 0}, &clicks);
    // A scale of zero has no inverse, so no pointer position can be mapped back into the button.
    button->object()->SetLocalScale({0, 0, 1});
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    button->object()->SetLocalScale({2, 2, 1});
    Tap({190, 90}); // inside only at twice the size
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HitTestFollowsRotationAndMirroring) {
    int clicks = 0;
    engine::Button* button = AddButton("Btn", {0, 0}, &clicks); // 200 wide, 100 high
    // Turned by 90 degrees, the button reaches 50 to each side and 100 up and down, which swaps
    // the results for (0, 90) and (90, 0).
    button->object()->SetLocalRotation(90);
    Tap({0, 90}); // inside once turned upright
    Tap({90, 0}); // outside once turned
    EXPECT_EQ(clicks, 1);
    button->object()->SetLocalRotation(0);
    // A negative scale swaps the left and right edges; the hit test must still see a full 200 wide
    // button and not an empty one.
    button->object()->SetLocalScale({-1, 1, 1});
    Tap({90, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AScrollViewClipsItsContentAndADragCancelsThePress) {
    engine::Object* view = Panel("Scroll", {400, 400});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    engine::Object* content = world.CreateObject("Content", view);
    engine::SetSize(content, {400, 1200});
    scroll->content = content;
    int top = 0, hidden = 0;
    AddButton("Top", {0, 500}, &top, content);        // content top edge at 600: in view
    AddButton("Hidden", {0, -500}, &hidden, content); // below the viewport
    // The frame places the content before HitTest is asked directly. Its top edge moves from 600
    // to the view's 200, a shift of -400, so Top stands at y 100 and Hidden at -900.
    Frame();
    engine::Object* hit = engine::Canvas::HitTest(world.root(), {0, 100});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Top");

    // Out of the viewport the hidden button cannot be pressed.
    Tap({0, -900});
    EXPECT_EQ(hidden, 0);

    // Press on a button and drag: the scroll view takes the press over, no click.
    Press({0, 100});
    // A short move comes first and then the rest. The offset of 400 is the whole way from 100 to
    // 500, so the distance needed to start the drag is not lost.
    Move({0, 130});
    Move({0, 500});
    Release({0, 500});
    EXPECT_EQ(top, 0);
    EXPECT_FLOAT_EQ(scroll->offset().y, 400);

    // Dragged to the end, the hidden button is now in view and clickable.
    Press({0, 0});
    // From 400 a drag of 900 would lead to 1300, but the offset stops at content height less view
    // height, 1200 - 400 = 800. Hidden then stands at -900 + 800 = -100.
    Move({0, 900});
    Release({0, 900});
    EXPECT_FLOAT_EQ(scroll->offset().y, 800);
    Tap({0, -100});
    EXPECT_EQ(hidden, 1);
}

TEST_F(EventSystemTest, SliderFollowsTheFingerWithoutBeingDrawn) {
    engine::Object* o = world.CreateObject("Slider");
    engine::SetSize(o, {500, 100});
    auto* slider = o->AddComponent<engine::Slider>();
    // Starts outside the slider's values, so a listener that was never called cannot pass for one
    // that heard a value.
    float heard = -1;
    slider->onValueChanged.AddListener([&](float v) { heard = v; });
    // The handle is as wide as the slider is high, so values run from x = -200 to x = 200.
    Press({0, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    Move({200, 0});
    Release({200, 0});
    EXPECT_FLOAT_EQ(heard, 1.0f);
    slider->interactable = false;
    // On an interactable slider this tap would set the value to 0.
    Tap({-200, 0});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(EventSystemTest, TextInputTakesTypingWhileFocused) {
    engine::Object* o = world.CreateObject("inputEmail");
    engine::SetSize(o, {600, 100});
    auto* input = o->AddComponent<engine::TextInput>();
    input->characterLimit = 5;
    std::string ended;
    input->onEndEdit.AddListener([&](const std::string& t) { ended = t; });

    // No field has the focus yet, so the typed text must be dropped and not kept for the field
    // focused later.
    engine::Input::TextTyped("ignored");
    Frame();
    EXPECT_EQ(input->text(), "");

    Tap({0, 0});
    EXPECT_TRUE(input->isFocused());
    // The line break is left out and does not count towards the limit of 5, so a, b, c, d and e
    // remain and the rest is cut off.
    engine::Input::TextTyped("ab\ncdefg");
    Frame();
    EXPECT_EQ(input->text(), "abcde");
    engine::Input::KeyPressed(engine::Key::Backspace);
    Frame();
    EXPECT_EQ(input->text(), "abcd");

    // A press elsewhere ends the edit.
    Tap({0, 700});
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(ended, "abcd");

    // The flag changes only what is displayed, one star for each of the four characters.
    input->password = true;
    EXPECT_EQ(input->displayText(), "****");
}

TEST_F(EventSystemTest, ATextInputsLabelHoldsExactlyWhatWasTyped) {
    engine::Object* o = world.CreateObject("inputName");
    engine::SetSize(o, {600, 100});
    auto* input = o->AddComponent<engine::TextInput>();
    engine::Object* shown = o->CreateChild("txInsertedData");
    auto* label = shown->AddComponent<engine::Label>();
    input->textComponent = label;
    // A label normally takes such tags as markup and leaves them out of its plain text. Text
    // handed over by an input must stay literal, so both forms are expected to be equal.
    input->SetText("<b>Ann</b> & <i>");
    Frame();
    EXPECT_EQ(label->text, "<b>Ann</b> & <i>");
    EXPECT_EQ(label->plainText(), "<b>Ann</b> & <i>");
}

} // namespace
