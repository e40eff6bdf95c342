/*
 * Lays out and measures text with real fonts: parsed runs and a style go through the layout
 * builder, and the tests look at sizes, line counts and pieces. Widths and heights are checked by
 * ratios and bounds, since exact values depend on the installed font. With no usable font the
 * tests skip, the fixture's in SetUp and the font cache's in its own body.
 */
#include "engine/render/TextLayout.h"
#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"
#include "engine/render/SoftwareCanvas.h"

#include <gtest/gtest.h>

namespace {

using engine::TextLayout;
using engine::TextStyle;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts.Get(engine::FontCache::BODY, false, false, 40))
            GTEST_SKIP() << "no font installed (scripts/setup installs fonts-dejavu-core)";
    }
    TextLayout Lay(const char* text, TextStyle style = {}) {
        return TextLayout::Build(engine::ParseRichText(text), style, fonts);
    }
    engine::FontCache fonts;
};

TEST_F(TextLayoutTest, TagsChangeTheLookNotTheLetters) {
    TextLayout plain = Lay("Victory");
    TextLayout bold = Lay("<b>Victory</b>");
    TextLayout big = Lay("<size=80>Victory</size>");
    EXPECT_GT(plain.width, 0);
    EXPECT_GT(bold.width, plain.width);
    // The tag sets an absolute size, so this bound needs the default style's size to stay well
    // under 80 / 1.5, about 53.
    EXPECT_GT(big.height, plain.height * 1.5f);
    EXPECT_EQ(plain.lineCount, 1);

    TextLayout colored = Lay("a<color=#ff0000>b</color>");
    ASSERT_EQ(colored.pieces.size(), 2u);
    EXPECT_EQ(colored.pieces[1].color, engine::Color::Rgb(0xFF0000));
    EXPECT_EQ(colored.pieces[0].color, engine::Color::White());
}

TEST_F(TextLayoutTest, WrapsAtTheWidthAndBreaksAtNewLines) {
    TextStyle narrow;
    narrow.maxWidth = 200;
    TextLayout wrapped = Lay("Error executing operation. Please try again.", narrow);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, 200);

    // A break at the very end adds no line; an empty line between two does.
    EXPECT_EQ(Lay("Error\nInvalid email\n").lineCount, 2);
    EXPECT_EQ(Lay("a\n\nb").lineCount, 3);

    // A word longer than the whole line is cut rather than overflowing.
    TextLayout cut = Lay("Supercalifragilisticexpialidocious", narrow);
    EXPECT_GT(cut.lineCount, 1);
    EXPECT_LE(cut.width, 200);
}

TEST_F(TextLayoutTest, CentredLinesShareTheBox) {
    TextStyle centred;
    centred.align = engine::TextAlign::Center;
    TextLayout layout = Lay("a\nwide line", centred);
    ASSERT_EQ(layout.lineCount, 2);
    // The first piece is the lone letter of line one. Centred, its middle is the box's middle: 20
    // wide in a box of 200 it would start at 90, and 90 + 20 / 2 = 100.
    const auto& shortLine = layout.pieces.front();
    EXPECT_NEAR(shortLine.x + shortLine.width / 2, layout.width / 2, 1);
}

TEST_F(TextLayoutTest, PlainTextShowsTagsAsTyped) {
    engine::SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    engine::Renderer& renderer = *canvas.renderer2D();
    TextStyle rich, plain;
    plain.richText = false;
    // As typed, nine characters stand against two, hence more than three times the width. Read as
    // tags, only a bold Hi is left, and the factor 1.5 leaves room for bold being wider.
    EXPECT_GT(renderer.MeasureText("<b>Hi</b>", plain).x, renderer.MeasureText("Hi", plain).x * 3);
    EXPECT_LT(renderer.MeasureText("<b>Hi</b>", rich).x, renderer.MeasureText("Hi", plain).x * 1.5f);
}

TEST(FontCache, UnknownFamilyFallsBackToBody) {
    engine::FontCache fonts;
    auto body = fonts.Get(engine::FontCache::BODY, false, false, 30);
    if (!body)
        GTEST_SKIP() << "no font installed";
    // The same font for both calls shows a real fallback; a merely usable result could be some
    // other family.
    EXPECT_EQ(fonts.Get("no-such-family", false, false, 30).font, body.font);
    EXPECT_TRUE(fonts.Get(engine::FontCache::TITLE, true, false, 30));
}

} // namespace
