/*
 * Drives the engine from code, frame by frame: a test injects pointer or key input, asks for a
 * frame and reads the result from the clock, a click counter, the drawn pixels or a PNG. Input
 * injected before a Frame takes effect in that frame, so the order of the inject and Frame calls
 * decides what a test sees.
 */
#include "engine/headless/HeadlessFrontEnd.h"

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using engine::Color;
using engine::Vec2;

class HeadlessFrontEndTest : public ::testing::Test {
protected:
    engine::Button* AddButton(Vec2 at, Color color) {
        engine::Object* o = world.CreateObject("Btn");
        engine::SetSize(o, {300, 200});
        engine::SetPosition(o, at);
        o->AddComponent<engine::Image>(color);
        auto* button = o->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        return button;
    }
    engine::World world;
    engine::HeadlessFrontEnd frontEnd{world};
    int clicks = 0;
};

TEST_F(HeadlessFrontEndTest, FramesStepTheClockByTheChosenDelta) {
    // Without an argument a frame lasts 1/60 s, which the later sums carry along.
    frontEnd.Frame();
    EXPECT_NEAR(engine::Time::time(), 1.0 / 60, 1e-6);
    frontEnd.Frame(0.5f);
    EXPECT_NEAR(engine::Time::time(), 0.5 + 1.0 / 60, 1e-6);
    EXPECT_EQ(engine::Time::frameCount(), 2);
    frontEnd.Frame(-3); // refused: counts as nothing
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.5 + 1.0 / 60, 1e-6);
    // The refused delta adds no time, yet the frame itself is counted here.
    EXPECT_EQ(frontEnd.frameCount(), 3);
}

TEST_F(HeadlessFrontEndTest, InjectedPressAndReleaseClickInCanvasUnitsOrPixels) {
    AddButton({200, -300}, Color::White());
    frontEnd.InjectPointerDown({200, -300});
    frontEnd.Frame();
    EXPECT_EQ(clicks, 0);
    frontEnd.InjectPointerUp({200, -300});
    frontEnd.Frame();
    EXPECT_EQ(clicks, 1);

    // Pixels count from the bottom-left corner, y up: (740, 660) is canvas (200, -300).
    EXPECT_EQ(engine::FrontEnd::PixelsToCanvas({740, 660}), (Vec2{200, -300}));
    // Down and up injected before the same Frame still make a full click; the first click of this
    // test spread them over two frames.
    frontEnd.InjectPointerDown(engine::FrontEnd::PixelsToCanvas({740, 660}));
    frontEnd.InjectPointerUp(engine::FrontEnd::PixelsToCanvas({740, 660}));
    frontEnd.Frame();
    EXPECT_EQ(clicks, 2);

    // Injected input lasts one frame only.
    frontEnd.InjectKey(engine::Key::Escape);
    frontEnd.Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Escape));
    frontEnd.Frame();
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::Key::Escape));
}

TEST_F(HeadlessFrontEndTest, ScreenshotDrawsTheSceneAsItIsIntoAPng) {
    AddButton({0, 800}, Color::Rgb(0xFF0000));
    frontEnd.Frame();
    const support::TempFolder folder("halvane-headless-shot");
    const std::string path = (folder.path / "shot.png").string();
    ASSERT_TRUE(frontEnd.Screenshot(path));
    engine::SurfacePtr png(IMG_Load(path.c_str()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, engine::CANVAS_WIDTH);
    EXPECT_EQ(png->h, engine::CANVAS_HEIGHT);
    // PixelAt takes canvas units. The button lies at y = 800, while y = -800 is bare background,
    // which comes out black.
    EXPECT_EQ(frontEnd.pixels().PixelAt({0, 800}), Color::Rgb(0xFF0000));
    EXPECT_EQ(frontEnd.pixels().PixelAt({0, -800}), Color::Black());

    // A path that cannot be written is reported by the return value.
    EXPECT_FALSE(frontEnd.Screenshot("/nonexistent-folder/x.png"));
}

TEST_F(HeadlessFrontEndTest, RunStopsWhenTheGameQuitsOrTheCallbackSaysSo) {
    int frames = 0;
    // The callback is asked before each frame: five answers are true, the sixth is false and runs
    // no frame, so Run returns 5.
    EXPECT_EQ(frontEnd.Run([&] { return ++frames <= 5; }), 5);
    // The frame in which the quit is asked still runs; none after it.
    EXPECT_EQ(frontEnd.Run([&] {
        // Five frames have run already, so the calls here see counts of 5, 6, 7 and 8. The fourth
        // call quits and its frame still counts, which makes 4.
        if (engine::Time::frameCount() == 8)
            engine::Application::Quit(3);
        return true;
    }),
              4);
    EXPECT_TRUE(frontEnd.quitRequested());
    EXPECT_EQ(engine::Application::exitCode(), 3);
}

} // namespace
