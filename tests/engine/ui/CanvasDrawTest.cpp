/*
 * Small scenes are drawn by the software renderer and checked by reading single pixels back at
 * canvas coordinates. A test builds objects in the world that UiScene supplies, draws the stage
 * onto the fixture's canvas and compares the colours at points chosen to tell two outcomes apart.
 * A pixel read shows the last frame drawn, so a change to an object needs another Draw before it
 * can be checked.
 */
#include "UiScene.h"

#include "engine/render/SoftwareCanvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using engine::Color;
using engine::Vec2;

const Color RED = Color::Rgb(0xFF0000);
const Color GREEN = Color::Rgb(0x00FF00);
const Color BLUE = Color::Rgb(0x0000FF);

class CanvasDrawTest : public ::testing::Test, public uitest::UiScene {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test draws on a
    // canvas that did not come up.
    void SetUp() override { ASSERT_TRUE(canvas.ok()); }
    engine::Image* Box(const char* name, Vec2 at, Vec2 size, Color color, engine::Object* parent = nullptr) {
        engine::Object* o = world.CreateObject(name, parent);
        engine::SetSize(o, size);
        engine::SetPosition(o, at);
        return o->AddComponent<engine::Image>(color);
    }
    void Draw() { stage.Draw(*canvas.renderer2D()); }
    Color At(Vec2 p) const { return canvas.PixelAt(p); }

    engine::SoftwareCanvas canvas;
};

// Each box lies on one side only, and the point mirrored across the centre must stay black. With y
// growing downwards the red box would turn up at -800 instead.
TEST_F(CanvasDrawTest, CanvasUnitsHaveTheOriginAtTheCentreAndYUp) {
    Box("Top", {0, 800}, {100, 100}, RED);
    Box("Left", {-500, 0}, {40, 40}, GREEN);
    Draw();
    EXPECT_EQ(At({0, 800}), RED);
    EXPECT_EQ(At({0, -800}), Color::Black());
    EXPECT_EQ(At({-500, 0}), GREEN);
    EXPECT_EQ(At({500, 0}), Color::Black());
}

TEST_F(CanvasDrawTest, LaterSiblingsDrawOnTopAndInactiveObjectsNotAtAll) {
    Box("Under", {0, 0}, {300, 300}, RED);
    // Over covers x from -50 to 250 and Under from -150 to 150, so x 0 lies on both and x -120 on
    // Under alone.
    engine::Image* over = Box("Over", {100, 0}, {300, 300}, BLUE);
    Draw();
    EXPECT_EQ(At({0, 0}), BLUE);
    EXPECT_EQ(At({-120, 0}), RED);
    over->object()->SetActive(false);
    Draw();
    EXPECT_EQ(At({0, 0}), RED);
}

TEST_F(CanvasDrawTest, ANonInteractableButtonIsGreyedAndADisabledOneKeepsItsColours) {
    engine::Button* button = AddButton("Btn", {0, 0}, nullptr);
    auto* image = button->object()->GetComponent<engine::Image>();
    image->color = Color::White();
    Draw();
    EXPECT_EQ(At({0, 0}), Color::White());
    button->SetEnabled(false);
    Draw();
    EXPECT_EQ(At({0, 0}), Color::White());
    // Enabled again first, so that the cleared interactable flag alone accounts for the changed
    // colour.
    button->SetEnabled(true);
    button->interactable = false;
    Draw();
    EXPECT_NE(At({0, 0}), Color::White());
}

TEST_F(CanvasDrawTest, RoundedCornersLeaveTheBackgroundShowing) {
    Box("Back", {0, 0}, {600, 600}, BLUE);
    // The corner circles are centred 50 in from each edge, at (-50, 50) for the top left. The
    // point (-99, 99) is about 69 from there and outside the radius, while (-80, 80) is about 42
    // away and inside.
    Box("Card", {0, 0}, {200, 200}, RED)->cornerRadius = 50;
    Draw();
    EXPECT_EQ(At({0, 0}), RED);
    EXPECT_EQ(At({0, 99}), RED); // the straight part of an edge
    EXPECT_EQ(At({-99, 99}), BLUE);
    EXPECT_EQ(At({99, -99}), BLUE);
    EXPECT_EQ(At({-80, 80}), RED); // inside the corner's curve
}

TEST_F(CanvasDrawTest, AScrollViewClipsWhatLiesOutsideIt) {
    engine::Object* view = world.CreateObject("Scroll");
    engine::SetSize(view, {400, 400});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    // The view covers y from -200 to 200, so content 1200 high has to reach past it and would show
    // outside if it were not clipped.
    engine::Image* content = Box("Content", {0, 0}, {400, 1200}, GREEN, view);
    scroll->content = content->object();
    Draw();
    EXPECT_EQ(At({0, 150}), GREEN);
    EXPECT_EQ(At({0, 300}), Color::Black());
    EXPECT_EQ(At({0, -300}), Color::Black());
}

TEST_F(CanvasDrawTest, AMirroredPictureFlipsSidewaysNotUpsideDown) {
    // A picture with red on top-left, green top-right, blue bottom-left, white bottom-right.
    const int size = 16;
    engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < size; ++y) {
        // Rows are found by pitch, which counts bytes and may be larger than the width times four.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) +
                                                     y * picture->pitch);
        for (int x = 0; x < size; ++x) {
            bool top = y < size / 2, left = x < size / 2;
            row[x] = top ? (left ? 0xFFFF0000 : 0xFF00FF00) : (left ? 0xFF0000FF : 0xFFFFFFFF);
        }
    }
    const support::TempFolder folder("halvane-quadrants");
    const std::string path = (folder.path / "quadrants.png").string();
    ASSERT_EQ(IMG_SavePNG(picture.get(), path.c_str()), 0);

    engine::Object* container = world.CreateObject("Enemy");
    // The mirroring sits on the parent, so the figure's picture must take its flip from the whole
    // chain of scales.
    container->SetLocalScale({-1, 1, 1});
    engine::Object* figure = world.CreateObject("Figure", container);
    engine::SetSize(figure, {400, 400});
    figure->AddComponent<engine::Image>(engine::Sprite{path});
    Draw();
    // Each quadrant is 200 units wide and sampled at its middle. Unmirrored, (-100, 100) would be
    // the red top left; flipped in x it shows the green top right, and the bottom row stays at the
    // bottom.
    EXPECT_EQ(At({-100, 100}), GREEN);
    EXPECT_EQ(At({100, 100}), RED);
    EXPECT_EQ(At({-100, -100}), Color::White());
    EXPECT_EQ(At({100, -100}), BLUE);
}

TEST_F(CanvasDrawTest, LabelsDrawTheirTextInTheirColour) {
    engine::Object* o = world.CreateObject("lblTitle");
    engine::SetSize(o, {1000, 200});
    auto* label = o->AddComponent<engine::Label>("<b>VICTORY</b>", 120);
    label->color = RED;
    Draw();
    int red = 0;
    // Glyph shapes depend on the installed font, so red samples are counted on a grid of 4 units
    // instead of testing fixed points.
    for (int x = -500; x < 500; x += 4) {
        for (int y = -100; y < 100; y += 4)
            red += At({float(x), float(y)}) == RED;
    }
    if (!canvas.renderer2D()->Fonts().Get(engine::FontCache::BODY, true, false, 120))
        GTEST_SKIP() << "no font installed";
    EXPECT_GT(red, 50);
    EXPECT_EQ(label->plainText(), "VICTORY");
}

TEST_F(CanvasDrawTest, AnAutoSizedLabelShrinksItsFontUntilTheTextFits) {
    if (!canvas.renderer2D()->Fonts().Get(engine::FontCache::BODY, false, false, 80))
        GTEST_SKIP() << "no font installed";
    engine::Object* o = world.CreateObject("lblName");
    engine::SetSize(o, {300, 60});
    auto* label = o->AddComponent<engine::Label>("Victory Victory Victory", 80);
    // Without wrapping the text stays on one line and can only fit by getting smaller.
    label->wordWrap = false;
    label->color = RED;
    auto redOutsideAndInside = [&] {
        int outside = 0, inside = 0;
        for (int x = -530; x < 530; x += 3) {
            for (int y = -60; y < 60; y += 3) {
                if (At({float(x), float(y)}) != RED)
                    continue;
                bool in = x >= -150 && x <= 150 && y >= -30 && y <= 30;
                (in ? inside : outside)++;
            }
        }
        return std::pair{outside, inside};
    };
    Draw();
    // This shows that the text is too large to begin with; otherwise the check after shrinking
    // would prove nothing.
    EXPECT_GT(redOutsideAndInside().first, 0); // overflows at its own size
    label->autoSize = true;
    label->minFontSize = 10;
    Draw();
    auto [outside, inside] = redOutsideAndInside();
    EXPECT_EQ(outside, 0);
    // Text that vanished altogether would also leave nothing outside, so some of it must remain
    // inside.
    EXPECT_GT(inside, 0);
}

} // namespace
