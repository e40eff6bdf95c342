/*
 * Compares the draw commands of two frames and checks which rectangles have to be drawn again.
 * Commands are matched as a common run in drawing order, and what falls outside that run adds its
 * bounds to the damage, clipped to the target and joined where rectangles nearly touch. Further
 * tests cover the limits at which the exact answer gives way to a larger area, and the question of
 * whether one command hides everything beneath it.
 */
#include "engine/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DrawCommand;

constexpr SDL_Rect TARGET{0, 0, 1080, 1920};

// A fill of `size` pixels at (x, y) whose bounds are exactly its rectangle.
DrawCommand Fill(int x, int y, int size = 10, std::uint8_t red = 200) {
    DrawCommand c;
    c.dst = {float(x), float(y), float(size), float(size)};
    // Varying only the red value makes a command differ while its bounds stay the same.
    c.color = {red, 0, 0, 255};
    c.bounds = {x, y, size, size};
    return c;
}

// Writes rectangles as "[x,y wxh]" in list order, so an expected text fixes the order as well as
// the areas.
std::string Text(const std::vector<SDL_Rect>& rects) {
    std::string s;
    for (const SDL_Rect& r : rects)
        s += "[" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
             std::to_string(r.h) + "]";
    return s;
}

struct Case {
    const char* what;
    std::vector<DrawCommand> before, after;
    std::string damage;
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class FrameDamageTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameDamageTest, CoversWhatIsDrawnDifferently) {
    const Case& c = GetParam();
    EXPECT_EQ(Text(engine::FrameDamage(c.before, c.after, TARGET)), c.damage);
}

// Far enough apart that their rectangles are not joined, so each change can be seen by itself.
const std::vector<DrawCommand> THREE{Fill(0, 0), Fill(500, 500), Fill(1000, 1000)};

// Rectangles are listed from the last command to the first, as "FromNothing" shows. In
// "MiddleMoved" the square goes from x 500-510 to 505-515, and the union is 15 wide. In
// "OffTheTarget" the square would reach 1085 and 1925, so the 1080x1920 target leaves 5 pixels
// each way. In "Swapped" one square stays in the common run and only the other is damaged, at the
// one place it had before and after.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameDamageTest,
    ::testing::Values(
        Case{"Same", THREE, THREE, ""}, Case{"BothEmpty", {}, {}, ""},
        Case{"MiddleRecoloured",
             THREE,
             {Fill(0, 0), Fill(500, 500, 10, 90), Fill(1000, 1000)},
             "[500,500 10x10]"},
        // The old and the new place, joined since they nearly touch.
        Case{"MiddleMoved", THREE, {Fill(0, 0), Fill(505, 500), Fill(1000, 1000)}, "[500,500 15x10]"},
        Case{"Inserted",
             THREE,
             {Fill(0, 0), Fill(500, 500), Fill(200, 200), Fill(1000, 1000)},
             "[200,200 10x10]"},
        Case{"Removed", THREE, {Fill(0, 0), Fill(1000, 1000)}, "[500,500 10x10]"},
        // Two far apart changes stay two rectangles; the unchanged one between is not redrawn.
        Case{"FirstAndLastChanged",
             THREE,
             {Fill(0, 0, 10, 1), Fill(500, 500), Fill(1000, 1000, 10, 1)},
             "[1000,1000 10x10][0,0 10x10]"},
        // Swapped in drawing order: whichever stays in the common run, the other one moved.
        Case{"Swapped", {Fill(0, 0), Fill(5, 5)}, {Fill(5, 5), Fill(0, 0)}, "[0,0 10x10]"},
        Case{"OffTheTarget", {}, {Fill(1075, 1915)}, "[1075,1915 5x5]"},
        Case{"FromNothing", {}, THREE, "[1000,1000 10x10][500,500 10x10][0,0 10x10]"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

// All 20 squares change colour, which is more than a limit of 10 allows, so the whole target is
// returned. With 100 allowed, the squares stay 20 separate rectangles, because 40 pixels lie
// between neighbours.
TEST(FrameDamageLimitTest, TooManyChangesRedrawTheWholeTarget) {
    std::vector<DrawCommand> before, after;
    for (int i = 0; i < 20; ++i) {
        before.push_back(Fill(i * 50, 0));
        after.push_back(Fill(i * 50, 0, 10, 7));
    }
    EXPECT_EQ(Text(engine::FrameDamage(before, after, TARGET, 10)), "[0,0 1080x1920]");
    EXPECT_EQ(engine::FrameDamage(before, after, TARGET, 100).size(), 20u);
}

// The commands of the second frame outside the common run: new, moved or recoloured ones.
TEST(ChangedCommandsTest, MarksTheSecondFramesCommandsOutsideTheCommonRun) {
    // Only the first command matches THREE. The second is new, the third has moved by 5 pixels and
    // the fourth has another colour.
    const std::vector<DrawCommand> after{Fill(0, 0), Fill(200, 200), Fill(505, 500), Fill(1000, 1000, 10, 1)};
    EXPECT_EQ(engine::ChangedCommands(THREE, after), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(engine::ChangedCommands(THREE, THREE), (std::vector<bool>(3, false)));
    // Even the unchanged first command is marked. Giving up errs towards drawing too much, which
    // costs time but leaves no stale pixels.
    EXPECT_EQ(engine::ChangedCommands(THREE, after, 2), (std::vector<bool>(4, true)))
        << "beyond the edits looked for, every one counts as changed";
}

TEST(FrameDamageLimitTest, ManySmallRectanglesBecomeOneBox) {
    std::vector<SDL_Rect> damage;
    // The rectangles step through ten columns while moving down 40 pixels each time, so i = 13
    // lands at (300, 520). None of them touch, so the list can stay within 24 only by merging ones
    // that lie apart.
    for (int i = 0; i < 40; ++i)
        engine::AddDamage(damage, {i * 100 % 1000, i * 40, 5, 5}, TARGET);
    ASSERT_LE(damage.size(), 24u);
    for (int i = 0; i < 40; ++i) {
        SDL_Rect r{i * 100 % 1000, i * 40, 5, 5};
        bool covered = false;
        for (const SDL_Rect& d : damage) {
            SDL_Rect both;
            // The overlap has to equal the small rectangle, so it must lie wholly inside a single
            // damage rectangle.
            covered |= SDL_IntersectRect(&r, &d, &both) && SDL_RectEquals(&both, &r);
        }
        EXPECT_TRUE(covered) << i;
    }
}

} // namespace

namespace {

// Only a command that paints every pixel of the area by itself lets the renderer skip what lies
// under it there.
TEST(DrawCommandCoversTest, OnlyAnOpaqueFillOnWholePixelsOverTheWholeArea) {
    // Covers x and y from 100 up to but not including 150.
    const SDL_Rect area{100, 100, 50, 50};
    auto opaque = [](float x, float y, float w, float h) {
        DrawCommand c;
        c.blend = SDL_BLENDMODE_NONE;
        c.dst = {x, y, w, h};
        return c;
    };
    struct Row {
        const char* what;
        DrawCommand command;
        bool covers;
    };
    // "OnePixelShort" ends at x 149 and leaves the last column open. "Fractional" runs from 99.5
    // to 159.5 and so encloses the area, yet it is turned down because its edges do not fall on
    // whole pixels.
    std::vector<Row> rows{{"Exactly", opaque(100, 100, 50, 50), true},
                          {"Larger", opaque(0, 0, 1080, 1920), true},
                          {"OnePixelShort", opaque(100, 100, 49, 50), false},
                          {"Fractional", opaque(99.5f, 99.5f, 60, 60), false}};
    DrawCommand blended = opaque(0, 0, 1080, 1920);
    blended.blend = SDL_BLENDMODE_BLEND;
    rows.push_back({"Blended", blended, false});
    DrawCommand clippedAway = opaque(0, 0, 1080, 1920);
    clippedAway.clipped = true;
    // The clip ends at x 120, so the area's columns from 120 on are not painted although the fill
    // reaches them.
    clippedAway.clip = {0, 0, 120, 1920};
    rows.push_back({"ClipCutsIt", clippedAway, false});
    DrawCommand clippedAround = clippedAway;
    // Reaches from 90 to 190 and encloses the area, so being clipped does not by itself rule a
    // command out.
    clippedAround.clip = {90, 90, 100, 100};
    rows.push_back({"ClipAroundIt", clippedAround, true});
    DrawCommand copy = opaque(0, 0, 1080, 1920);
    // Everything else equals the accepted "Larger" row, so the kind alone makes the difference.
    copy.kind = DrawCommand::Kind::Copy;
    rows.push_back({"Copy", copy, false});
    for (const Row& row : rows)
        EXPECT_EQ(row.command.Covers(area), row.covers) << row.what;
}

} // namespace
