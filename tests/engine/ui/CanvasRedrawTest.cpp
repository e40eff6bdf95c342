// The renderer draws a frame again only where it differs from the one before, and the software
// renderer starts a frame drawn anew from its picture of the screen that stood still. Whatever
// changes between two frames, the canvas must then show exactly what a canvas drawing the second
// frame from nothing shows: a change the damage or the picture misses leaves stale pixels behind.
#include "UiScene.h"

#include "engine/render/SoftwareCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/TempFolder.h"
#include "tests/engine/render/SamePixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// A round picture that comes out at whatever size it is asked for.
const std::string& DiscPicture() {
    static const support::TempFolder folder("halvane-redraw");
    static const std::string path = [] {
        std::string file = (folder.path / "disc.svg").string();
        std::ofstream(file)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
            << R"(<circle cx="5" cy="5" r="4.5" fill="#e04a3a"/><circle cx="4" cy="4" r="1.5" )"
            << R"(fill="#ffffff"/></svg>)";
        return file;
    }();
    return path;
}

// The screen of a small game: a panel, a row of tiles, rounded and translucent boxes, a large
// rounded frame, a picture, a label, a turned badge, a masked list and a button with a face.
struct Scene : uitest::UiScene {
    Object* panel = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* box = nullptr;
    engine::Image* glass = nullptr;
    engine::Image* picture = nullptr;
    engine::Label* label = nullptr;
    Object* badge = nullptr;
    Object* listItem = nullptr;
    engine::Button* button = nullptr;

    Scene() {
        panel = Panel("Panel");
        panel->GetComponent<engine::Image>()->color = Color::Rgb(0x2C3163);
        frame = Add("Frame", {0, -150}, {700, 500}, Color::Rgb(0x15183A));
        frame->cornerRadius = 44;
        for (int i = 0; i < 16; ++i)
            Add("Tile", {-480.0f + 64 * i, 800}, {56, 56}, Color::Rgb(0x3A3F7A))->cornerRadius = 14;
        box = Add("Box", {-200, 400}, {300, 200}, Color::Rgb(0x4CBF4F));
        box->cornerRadius = 40;
        glass = Add("Glass", {-100, 350}, {300, 200}, Color::Rgb(0xFFFFFF, 0x50));
        glass->cornerRadius = 24;
        picture = Add("Picture", {250, 400}, {120, 120}, Color::White());
        picture->sprite = {DiscPicture(), 120, 120};
        Object* text = world.CreateObject("Label", panel);
        engine::SetSize(text, {400, 80});
        engine::SetPosition(text, {0, 0});
        label = text->AddComponent<engine::Label>("Score 12", 48.0f);
        badge = Add("Badge", {300, -300}, {160, 90}, Color::Rgb(0xFF9F1C))->object();
        badge->SetLocalRotation(20);
        Object* list = world.CreateObject("List", panel);
        engine::SetSize(list, {400, 200});
        engine::SetPosition(list, {-200, -500});
        list->AddComponent<engine::RectMask>();
        listItem = world.CreateObject("Item", list);
        engine::SetSize(listItem, {380, 120});
        engine::SetPosition(listItem, {0, 60});
        listItem->AddComponent<engine::Image>(Color::Rgb(0x3F8CE0));
        button = AddButton("Button", BUTTON_AT, nullptr, panel);
        Object* face = world.CreateObject("face", button->object());
        engine::SetSize(face, {180, 80});
        face->AddComponent<engine::Image>(Color::Rgb(0xF2B233))->raycastTarget = false;
    }
    static constexpr Vec2 BUTTON_AT{250, -750};
    engine::Image* Add(const char* name, Vec2 at, Vec2 size, Color color) {
        Object* o = world.CreateObject(name, panel);
        engine::SetSize(o, size);
        engine::SetPosition(o, at);
        return o->AddComponent<engine::Image>(color);
    }
    void Draw(engine::SoftwareCanvas& canvas) { stage.Draw(*canvas.renderer2D()); }
};

using rendertest::SamePixels;

// The next frame drawn everywhere, not only where it changed.
void DrawAnew(Scene& scene, engine::SoftwareCanvas& canvas) {
    canvas.renderer2D()->Invalidate();
    scene.Draw(canvas);
}

struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.what;
}

class CanvasRedrawTest : public ::testing::TestWithParam<Change> {};

TEST_P(CanvasRedrawTest, TheSecondFrameLooksAsIfDrawnFromNothing) {
    Scene scene;
    engine::SoftwareCanvas kept, fresh;
    ASSERT_TRUE(kept.ok() && fresh.ok());
    scene.Draw(kept);
    GetParam().apply(scene);
    scene.Draw(kept);
    EXPECT_GT(kept.renderer2D()->RedrawnLastFrame(), 0) << "nothing was drawn again";
    scene.Draw(fresh);
    EXPECT_TRUE(SamePixels(kept, fresh));
}

// The still screen's picture is taken on a frame drawn anew; the changed frame after it is drawn
// anew too (as when a screen opens), or only where it changed.
TEST_P(CanvasRedrawTest, AfterAPictureOfTheStillScreenTheChangedFrameLooksAsIfDrawnFromNothing) {
    for (bool anew : {true, false}) {
        SCOPED_TRACE(anew ? "drawn anew" : "drawn where it changed");
        Scene scene;
        engine::SoftwareCanvas kept, fresh;
        ASSERT_TRUE(kept.ok() && fresh.ok());
        scene.Draw(kept);
        DrawAnew(scene, kept);
        GetParam().apply(scene);
        if (anew)
            DrawAnew(scene, kept);
        else
            scene.Draw(kept);
        scene.Draw(fresh);
        EXPECT_TRUE(SamePixels(kept, fresh));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasRedrawTest,
    ::testing::Values(
        Change{"LabelText", [](Scene& s) { s.label->SetText("Score 13"); }},
        Change{"LabelColour", [](Scene& s) { s.label->color = Color::Rgb(0xFFD54A); }},
        Change{"LabelShorter", [](Scene& s) { s.label->SetText("1"); }},
        Change{"BoxMoves",
               [](Scene& s) {
                   engine::SetPosition(s.box->object(), {-190, 380});
               }},
        Change{"BoxHidden", [](Scene& s) { s.box->object()->SetActive(false); }},
        Change{"BoxTurnsTranslucent", [](Scene& s) { s.box->color = Color::Rgb(0x4CBF4F, 0x80); }},
        Change{"BoxCornersChange", [](Scene& s) { s.box->cornerRadius = 10; }},
        Change{"GlassUnderTheBox", [](Scene& s) { s.glass->object()->SetSiblingIndex(0); }},
        Change{"PictureGrows",
               [](Scene& s) {
                   engine::SetSize(s.picture->object(), {180, 180});
                   s.picture->sprite = {DiscPicture(), 180, 180};
               }},
        Change{"PictureDrawnLarger",
               [](Scene& s) {
                   engine::SetSize(s.picture->object(), {150, 150});
               }},
        Change{"PictureTinted", [](Scene& s) { s.picture->color = Color::Rgb(0x80FF80, 0xC0); }},
        Change{"BadgeTurns", [](Scene& s) { s.badge->SetLocalRotation(35); }},
        Change{"ListScrollsUnderItsMask",
               [](Scene& s) {
                   engine::SetPosition(s.listItem, {0, 130});
               }},
        Change{"FrameMoves",
               [](Scene& s) {
                   engine::SetPosition(s.frame->object(), {10, -140});
               }},
        Change{"FrameTurnsTranslucent", [](Scene& s) { s.frame->color = Color::Rgb(0x15183A, 0xC0); }},
        Change{"PanelColour",
               [](Scene& s) { s.panel->GetComponent<engine::Image>()->color = Color::Black(); }},
        Change{"NewObjectOnTop",
               [](Scene& s) {
                   s.Add("Toast", {0, 0}, {500, 120}, Color::Rgb(0x11132E, 0xC0));
               }},
        Change{"ButtonTakesNoTaps", [](Scene& s) { s.button->interactable = false; }},
        Change{"ButtonHeldDown", [](Scene& s) { s.Press(Scene::BUTTON_AT); }},
        Change{"FigureMirrored",
               [](Scene& s) {
                   s.picture->object()->AddComponent<engine::SpriteRenderer>(
                       engine::Sprite{DiscPicture(), 120, 120});
                   s.picture->object()->SetLocalScale({-1, 1, 1});
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.what); });

TEST(CanvasRedrawTest, AFrameLikeTheOneBeforeDrawsNothingAndKeepsItsPixels) {
    Scene scene;
    engine::SoftwareCanvas kept, fresh;
    ASSERT_TRUE(kept.ok() && fresh.ok());
    scene.Draw(kept);
    EXPECT_EQ(kept.renderer2D()->DamageLastFrame().size(), 1u) << "the first frame draws everything";
    scene.Draw(kept);
    EXPECT_EQ(kept.renderer2D()->RedrawnLastFrame(), 0);
    EXPECT_TRUE(kept.renderer2D()->DamageLastFrame().empty());
    EXPECT_GT(kept.renderer2D()->DrawCallsLastFrame(), 0);
    scene.Draw(fresh);
    EXPECT_TRUE(SamePixels(kept, fresh));
}

TEST(CanvasRedrawTest, InvalidateDrawsEverythingAgain) {
    Scene scene;
    engine::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    scene.Draw(canvas);
    canvas.renderer2D()->Invalidate();
    scene.Draw(canvas);
    EXPECT_GE(canvas.renderer2D()->RedrawnLastFrame(), canvas.renderer2D()->DrawCallsLastFrame());
}

// Drawn anew, a screen that stood still comes from its picture, not from its commands again.
TEST(CanvasRedrawTest, AStillScreenDrawnAnewComesFromItsPicture) {
    Scene scene;
    engine::SoftwareCanvas kept, fresh;
    ASSERT_TRUE(kept.ok() && fresh.ok());
    engine::Renderer& renderer = *kept.renderer2D();
    scene.Draw(kept);
    DrawAnew(scene, kept);
    DrawAnew(scene, kept);
    EXPECT_GT(renderer.RestoredLastFrame(), 0);
    EXPECT_LT(renderer.RedrawnLastFrame(), renderer.DrawCallsLastFrame());
    scene.Draw(fresh);
    EXPECT_TRUE(SamePixels(kept, fresh));
}

// The picture shows the textures as they were: once they are gone or changed, it is not used.
TEST(CanvasRedrawTest, ThePictureGoesWithTheTexturesItShows) {
    const std::pair<const char*, std::function<void(engine::Renderer&)>> changes[] = {
        {"textures cleared", [](engine::Renderer& r) { r.Textures().Clear(); }},
        {"a texture's pixels changed", [](engine::Renderer& r) { r.InvalidatePictures(); }},
    };
    for (const auto& [what, change] : changes) {
        Scene scene;
        engine::SoftwareCanvas canvas;
        ASSERT_TRUE(canvas.ok());
        scene.Draw(canvas);
        DrawAnew(scene, canvas);
        change(*canvas.renderer2D());
        scene.Draw(canvas);
        EXPECT_EQ(canvas.renderer2D()->RestoredLastFrame(), 0) << what;
        EXPECT_GE(canvas.renderer2D()->RedrawnLastFrame(), canvas.renderer2D()->DrawCallsLastFrame()) << what;
    }
}

} // namespace
