#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;
using engine::Vec2;

struct FitCase {
    int windowWidth, windowHeight;
    Letterbox expected;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ScalesUniformlyAndCentres) {
    const FitCase& c = GetParam();
    Letterbox box = Letterbox::Fit(c.windowWidth, c.windowHeight);
    EXPECT_EQ(box.x, c.expected.x);
    EXPECT_EQ(box.y, c.expected.y);
    EXPECT_EQ(box.width, c.expected.width);
    EXPECT_EQ(box.height, c.expected.height);
    EXPECT_FLOAT_EQ(box.scale, c.expected.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{540, 960, {0, 0, 540, 960, 0.5f}},     // exact half
                      FitCase{1080, 1920, {0, 0, 1080, 1920, 1.0f}}, // exact
                      FitCase{1000, 960, {230, 0, 540, 960, 0.5f}},  // bars left and right
                      FitCase{540, 1200, {0, 120, 540, 960, 0.5f}},  // bars top and bottom
                      FitCase{1920, 1080, {656, 0, 608, 1080, 0.5625f}},
                      FitCase{0, 960, {0, 0, 0, 0, 0.0f}})); // minimised

TEST(Letterbox, WindowPixelsMapToCanvasUnitsWithOriginAtTheCentreAndYUp) {
    Letterbox box = Letterbox::Fit(1000, 960); // canvas at x 230..770, half size
    EXPECT_EQ(box.WindowToCanvas(500, 480), (Vec2{0, 0}));
    EXPECT_EQ(box.WindowToCanvas(230, 0), (Vec2{-540, 960}));
    EXPECT_EQ(box.WindowToCanvas(770, 960), (Vec2{540, -960}));
    EXPECT_TRUE(box.ContainsWindowPoint(230, 0));
    EXPECT_FALSE(box.ContainsWindowPoint(229, 100));
    EXPECT_FALSE(box.ContainsWindowPoint(800, 100));
    // A point on a bar lands outside the canvas.
    EXPECT_LT(box.WindowToCanvas(100, 480).x, -540);
    // A window with no area maps everything to the centre rather than dividing by zero.
    EXPECT_EQ(Letterbox::Fit(0, 0).WindowToCanvas(10, 10), (Vec2{0, 0}));
}

} // namespace
