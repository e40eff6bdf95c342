// A button's look is usually made of objects of its own (a face, a caption, an icon) under the
// button's object; a button that takes no taps, or is held down, must show it on all of them.
#include "UiScene.h"

#include "engine/render/SoftwareCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// Keeps the tint the canvas drew it with.
class TintProbe : public engine::ComponentBase<TintProbe, engine::Widget> {
public:
    void Draw(engine::Renderer&, const engine::DrawArgs& args) override { seen = args.tint; }
    Color seen = Color::Clear();
};

const Color FACE = Color::Rgb(0xFFFFFF);
const Color DISABLED = Color::Rgb(0xA0A0A0, 0x90);
const Color PRESSED = Color::Rgb(0xC8C8C8);

class ButtonTintTest : public ::testing::Test, public uitest::UiScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(canvas.ok());
        // A button with a face image, a caption and an icon holder under it, as the screens make
        // them; and beside it a plain container with a picture.
        button = AddButton("btnBuy", {0, 0}, &clicks);
        button->disabledColor = DISABLED;
        button->pressedColor = PRESSED;
        face = Child("face", button->object(), {180, 80});
        face->AddComponent<engine::Image>(FACE)->raycastTarget = false;
        caption = Child("lblBuy", button->object(), {180, 80});
        caption->AddComponent<engine::Label>("Buy", 30);
        icon = Child("imgCoin", face, {40, 40});
        container = Child("Card", nullptr, {200, 200});
        engine::SetPosition(container, {0, 500});
        picture = Child("picture", container, {100, 100});
        picture->AddComponent<engine::Image>(FACE);
        for (Object* o : {face, caption, icon, container, picture})
            o->AddComponent<TintProbe>();
    }
    Object* Child(const char* name, Object* parent, Vec2 size) {
        Object* o = world.CreateObject(name, parent);
        engine::SetSize(o, size);
        return o;
    }
    static Color Seen(Object* o) { return o->GetComponent<TintProbe>()->seen; }
    void Draw() { stage.Draw(*canvas.renderer2D()); }

    engine::SoftwareCanvas canvas;
    int clicks = 0;
    engine::Button* button = nullptr;
    Object* face = nullptr;
    Object* caption = nullptr;
    Object* icon = nullptr;
    Object* container = nullptr;
    Object* picture = nullptr;
};

TEST_F(ButtonTintTest, TheButtonsStateTintsEveryObjectUnderIt) {
    struct Case {
        const char* state;
        bool interactable;
        bool held;
        Color tint;
    };
    for (const Case& c : {Case{"normal", true, false, Color::White()}, Case{"takes no taps", false, false, DISABLED},
                          Case{"held down", true, true, PRESSED}}) {
        SCOPED_TRACE(c.state);
        button->interactable = c.interactable;
        if (c.held)
            Press({0, 0});
        Draw();
        for (Object* o : {face, caption, icon})
            EXPECT_EQ(Seen(o), c.tint) << o->name();
        EXPECT_EQ(Seen(container), Color::White());
        EXPECT_EQ(Seen(picture), Color::White());
        if (c.held)
            Release({0, 900});
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTintTest, TheFaceIsDrawnInTheTintedColour) {
    Draw();
    EXPECT_EQ(canvas.PixelAt({0, 0}), FACE);
    button->interactable = false;
    Draw();
    EXPECT_NE(canvas.PixelAt({0, 0}), FACE);
    EXPECT_EQ(canvas.PixelAt({0, 500}), FACE) << "a plain container is not tinted";
}

// A button inside a button that takes no taps looks like it takes none either, and its own state
// adds to that.
TEST_F(ButtonTintTest, ANestedButtonAddsItsOwnTint) {
    auto* inner = icon->AddComponent<engine::Button>();
    inner->pressedColor = PRESSED;
    inner->disabledColor = Color::Rgb(0x808080);
    Object* mark = Child("mark", icon, {20, 20});
    mark->AddComponent<TintProbe>();
    button->interactable = false;
    inner->interactable = false;
    Draw();
    EXPECT_EQ(Seen(icon), DISABLED.Multiplied(Color::Rgb(0x808080)));
    EXPECT_EQ(Seen(mark), DISABLED.Multiplied(Color::Rgb(0x808080)));
    EXPECT_EQ(Seen(face), DISABLED);
}

// A slider tints only its own drawing (a bar that takes no taps is a display), but under a button
// it takes the button's tint like any picture.
TEST_F(ButtonTintTest, ASliderTintsOnlyItselfButTakesTheTintOfAButtonAboveIt) {
    Object* bar = Child("bar", face, {160, 20});
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->disabledColor = Color::Rgb(0x808080);
    Object* knob = Child("knob", bar, {10, 10});
    knob->AddComponent<TintProbe>();
    Draw();
    EXPECT_EQ(Seen(knob), Color::White());
    const Color track = canvas.PixelAt({30, 0});
    EXPECT_EQ(track, slider->trackColor.Multiplied(Color::Rgb(0x808080)));
    button->interactable = false;
    Draw();
    EXPECT_EQ(Seen(knob), DISABLED);
    EXPECT_NE(canvas.PixelAt({30, 0}), track);
}

} // namespace
