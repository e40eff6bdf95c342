#include "engine/sdl/SdlFrontEnd.h"

#include "engine/core/World.h"
#include "engine/ui/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// The window front end on SDL's dummy video driver: a real window object and renderer with no
// display behind them, so the event path from window pixels to widgets runs in CI.
class SdlFrontEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        engine::FrontEndOptions options;
        options.screenshotFolder = folder.path.string();
        options.targetFrameRate = 0; // no pacing: tests run as fast as they can
        frontEnd = engine::CreateSdlFrontEnd(world, options);
        if (!frontEnd)
            GTEST_SKIP() << "SDL's dummy video driver is not available";
        sdlFrontEnd = static_cast<engine::SdlFrontEnd*>(frontEnd.get());
    }

    static void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void PushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    support::TempFolder folder{"halvane-sdl-frontend-test"};
    engine::World world;
    std::unique_ptr<engine::FrontEnd> frontEnd;
    engine::SdlFrontEnd* sdlFrontEnd = nullptr;
};

TEST_F(SdlFrontEndTest, MouseClicksReachTheWidgetUnderThemThroughTheLetterbox) {
    engine::Object* o = world.CreateObject("Btn");
    engine::SetSize(o, {200, 200});
    engine::SetPosition(o, {270, 480}); // the canvas' upper-right quarter's centre
    o->AddComponent<engine::Image>();
    int clicks = 0;
    o->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    frontEnd->Frame();
    const engine::Letterbox& box = sdlFrontEnd->letterbox();
    ASSERT_GT(box.width, 0);
    // The same point in window pixels: three quarters across, one quarter down the canvas.
    int x = box.x + box.width * 3 / 4, y = box.y + box.height / 4;
    Push(SDL_MOUSEBUTTONDOWN, x, y);
    Push(SDL_MOUSEBUTTONUP, x, y);
    frontEnd->Frame();
    EXPECT_EQ(clicks, 1);
    Push(SDL_MOUSEBUTTONDOWN, box.x + 5, y);
    Push(SDL_MOUSEBUTTONUP, box.x + 5, y);
    frontEnd->Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlFrontEndTest, EscapeIsTheBackKeyAndF12SavesAScreenshot) {
    PushKey(SDLK_ESCAPE);
    frontEnd->Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Escape));
    PushKey(SDLK_F12);
    frontEnd->Frame();
    int pngs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        pngs += entry.path().extension() == ".png";
    EXPECT_EQ(pngs, 1);
}

// The canvas is drawn again only where it changed, so a target that lost its pixels must be
// drawn whole.
TEST_F(SdlFrontEndTest, ALostRenderTargetIsDrawnWholeAgain) {
    engine::Object* panel = world.CreateObject("Panel");
    engine::SetSize(panel, {400, 400});
    panel->AddComponent<engine::Image>(engine::Color::Rgb(0x3366CC));
    frontEnd->Frame();
    frontEnd->Frame();
    EXPECT_EQ(frontEnd->renderer()->RedrawnLastFrame(), 0);
    for (Uint32 type : {Uint32(SDL_RENDER_TARGETS_RESET), Uint32(SDL_RENDER_DEVICE_RESET)}) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
        frontEnd->Frame();
        EXPECT_EQ(frontEnd->renderer()->RedrawnLastFrame(), 1) << type;
    }
}

// A GL that draws on the CPU gets the software canvas, and only its changed rectangles are
// uploaded: after a box moves, the window shows it at its new place and nothing at the old one.
class SoftwareCanvasWindowTest : public SdlFrontEndTest {
protected:
    static void SetUpTestSuite() {
        SdlFrontEndTest::SetUpTestSuite();
        setenv("HALVANE_SOFTWARE_CANVAS", "1", 1);
    }
    static void TearDownTestSuite() { unsetenv("HALVANE_SOFTWARE_CANVAS"); }

    // The window's pixel over a canvas point (the window as last presented).
    engine::Color WindowAt(engine::Vec2 canvas) {
        const engine::Letterbox& box = sdlFrontEnd->letterbox();
        SDL_Rect pixel{box.x + int((canvas.x / engine::CANVAS_WIDTH + 0.5f) * box.width),
                       box.y + int((0.5f - canvas.y / engine::CANVAS_HEIGHT) * box.height), 1, 1};
        Uint32 argb = 0;
        SDL_Renderer* window = SDL_GetRenderer(SDL_GetWindowFromID(1));
        if (window == nullptr ||
            SDL_RenderReadPixels(window, &pixel, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0)
            return engine::Color::Clear();
        return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
    }
};

TEST_F(SoftwareCanvasWindowTest, OnlyTheChangesAreUploadedAndTheWindowShowsThem) {
    ASSERT_TRUE(sdlFrontEnd->drawsInSoftware());
    engine::Object* box = world.CreateObject("Box");
    engine::SetSize(box, {300, 300});
    engine::SetPosition(box, {-200, 400});
    box->AddComponent<engine::Image>(engine::Color::Rgb(0xFF0000));
    frontEnd->Frame();
    EXPECT_EQ(WindowAt({-200, 400}), engine::Color::Rgb(0xFF0000));
    engine::SetPosition(box, {200, -400});
    frontEnd->Frame();
    EXPECT_EQ(WindowAt({200, -400}), engine::Color::Rgb(0xFF0000));
    EXPECT_EQ(WindowAt({-200, 400}), engine::Color::Black());
    EXPECT_LT(frontEnd->renderer()->DamageLastFrame().size(), 3u);
}

// A still canvas is not shown again, except where the window may have lost its picture.
TEST_F(SoftwareCanvasWindowTest, AStillCanvasIsShownAgainOnlyWhenTheWindowAsks) {
    ASSERT_TRUE(sdlFrontEnd->drawsInSoftware());
    engine::Object* box = world.CreateObject("Box");
    engine::SetSize(box, {300, 300});
    box->AddComponent<engine::Image>(engine::Color::Rgb(0x00FF00));
    frontEnd->Frame();
    const int first = sdlFrontEnd->presentedFrames();
    frontEnd->Frame();
    EXPECT_EQ(sdlFrontEnd->presentedFrames(), first) << "nothing changed";
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = 1;
        SDL_PushEvent(&e);
        const int before = sdlFrontEnd->presentedFrames();
        frontEnd->Frame();
        EXPECT_EQ(sdlFrontEnd->presentedFrames(), before + 1) << int(event);
    }
    engine::SetPosition(box, {100, 100});
    const int before = sdlFrontEnd->presentedFrames();
    frontEnd->Frame();
    EXPECT_EQ(sdlFrontEnd->presentedFrames(), before + 1) << "the box moved";
    EXPECT_EQ(WindowAt({100, 100}), engine::Color::Rgb(0x00FF00));
}

// The game hides the cursor at start-up, as on a phone; a mouse player must still see it.
TEST_F(SdlFrontEndTest, TheMousePointerShowsUnlessTheScreenIsTouched) {
    engine::Application::SetCursorVisible(false);
    frontEnd->Frame();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    frontEnd.reset();

    engine::FrontEndOptions touch;
    touch.targetFrameRate = 0;
    touch.touchScreen = true;
    frontEnd = engine::CreateSdlFrontEnd(world, touch);
    ASSERT_TRUE(frontEnd);
    frontEnd->Frame();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    engine::Application::SetCursorVisible(true);
    frontEnd->Frame();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(SdlFrontEndTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_EQ(frontEnd->Run(), 1);
    EXPECT_TRUE(frontEnd->quitRequested());
}

} // namespace
