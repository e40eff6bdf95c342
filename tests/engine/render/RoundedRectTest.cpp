// Rounded rectangles on the software canvas, which draws them from masks: a mask must have the
// whole-pixel size it is drawn at (a stretched one smears its corners), and a large opaque one,
// drawn as plain fills and four corners, must look like one piece.
#include "engine/render/SoftwareCanvas.h"
#include "tests/engine/render/SamePixels.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Rect;
using rendertest::SamePixels;

const Color CLEAR = Color::Rgb(0x202040);

void DrawOne(engine::SoftwareCanvas& canvas, const Rect& rect, float radius, Color color) {
    engine::Renderer& renderer = *canvas.renderer2D();
    renderer.BeginFrame(CLEAR);
    renderer.FillRoundedRect(rect, radius, color);
    renderer.EndFrame();
}

struct OffGrid {
    const char* what;
    Rect drawn;  // off the pixel grid
    Rect pixels; // the whole pixels it covers
    Color color;
};

void PrintTo(const OffGrid& c, std::ostream* out) {
    *out << c.what;
}

class RoundedRectOffGridTest : public ::testing::TestWithParam<OffGrid> {};

TEST_P(RoundedRectOffGridTest, LooksLikeTheOneOnTheWholePixelsItCovers) {
    engine::SoftwareCanvas offGrid, onGrid;
    ASSERT_TRUE(offGrid.ok() && onGrid.ok());
    DrawOne(offGrid, GetParam().drawn, 33, GetParam().color);
    DrawOne(onGrid, GetParam().pixels, 33, GetParam().color);
    EXPECT_TRUE(SamePixels(offGrid, onGrid));
}

// 110.6 wide from x = -100.4 covers the 110 pixels from -100 to 10 (a board's dot plate is such a
// size): its mask is 110 wide, not 111 squeezed into 110.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RoundedRectOffGridTest,
    ::testing::Values(OffGrid{"TranslucentNarrower", Rect::FromEdges(-100.4f, 0, 10.2f, 110),
                              Rect::FromEdges(-100, 0, 10, 110), Color::Rgb(0xFFFFFF, 0x2C)},
                      OffGrid{"OpaqueWider", Rect::FromEdges(-100.6f, 0.4f, 9.8f, 110.6f),
                              Rect::FromEdges(-101, 0, 10, 111), Color::Rgb(0x3A3F7A)},
                      OffGrid{"LargeOpaque", Rect::FromEdges(-400.4f, -300.3f, 400.2f, 300.4f),
                              Rect::FromEdges(-400, -300, 400, 300), Color::Rgb(0x15183A)}),
    [](const ::testing::TestParamInfo<OffGrid>& info) { return std::string(info.param.what); });

// The pieces of a large opaque one: its inside and edges in its colour, the very corners the
// background's, nothing outside.
TEST(RoundedRectTest, LargeOpaqueOneIsOnePiece) {
    engine::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    const Color colour = Color::Rgb(0x4CBF4F);
    DrawOne(canvas, Rect::FromEdges(-400, -300, 400, 300), 40, colour);
    struct Point {
        engine::Vec2 at;
        Color expected;
    };
    const Point points[] = {
        {{0, 0}, colour},
        {{-399.5f, 0}, colour},
        {{399.5f, 0}, colour},
        {{0, 299.5f}, colour},
        {{0, -299.5f}, colour},
        {{-359.5f, 299.5f}, colour},
        {{-399.5f, 259.5f}, colour},
        {{-399.5f, 299.5f}, CLEAR},
        {{399.5f, -299.5f}, CLEAR},
        {{-370, 270}, colour},
        {{370, -270}, colour},
        {{-400.5f, 0}, CLEAR},
        {{0, 300.5f}, CLEAR},
    };
    for (const Point& p : points) {
        const Color got = canvas.PixelAt(p.at);
        EXPECT_TRUE(got == p.expected) << "at " << p.at.x << ", " << p.at.y << ": " << int(got.r) << ","
                                       << int(got.g) << "," << int(got.b);
    }
}

} // namespace
