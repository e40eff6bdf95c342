/*
 * Checks how a window's position, size and maximised flag are turned into text and back, kept in a
 * file, and judged against the screens present. Damaged text yields no placement at all, and
 * loading a missing or damaged file gives the same empty result, so a caller has one failure to
 * handle.
 */
#include "engine/sdl/WindowPlacement.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using engine::DisplayArea;
using engine::WindowPlacement;

TEST(WindowPlacementTest, ReadsWhatItWrites) {
    const WindowPlacement kept{-300, 40, 600, 1000, true};
    auto read = WindowPlacement::Parse(kept.Text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->x, -300);
    EXPECT_EQ(read->y, 40);
    EXPECT_EQ(read->width, 600);
    EXPECT_EQ(read->height, 1000);
    EXPECT_TRUE(read->maximized);
}

TEST(WindowPlacementTest, ADamagedFileIsNoPlacement) {
    // In order: nothing, too few fields, one too many, no numbers, a width of 5, a height of
    // 99999, a flag other than 0 or 1, and an x far out of range.
    for (const char* text : {"", "10 20 540", "10 20 540 960 1 extra", "a b c d e", "10 20 5 960 0",
                             "10 20 540 99999 0", "10 20 540 960 2", "99999999 0 540 960 0"}) {
        EXPECT_FALSE(WindowPlacement::Parse(text)) << '"' << text << '"';
    }
}

TEST(WindowPlacementTest, FitsOnlyWhereItsTitleStripCanBeGrabbed) {
    // The screens meet at x = 1920 and end at 1920 + 1280 = 3200, so a window at 3300 is past
    // both.
    const std::vector<DisplayArea> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowPlacement placement;
        bool fits;
    };
    for (const Case& c : std::vector<Case>{
             {{100, 100, 540, 960, false}, true},
             {{2000, 50, 540, 960, false}, true},    // on the second screen
             {{3300, 50, 540, 960, false}, false},   // right of every screen
             {{-500, 50, 540, 960, false}, false},   // only 40 pixels on screen
             {{-400, 50, 540, 960, false}, true},    // 140 pixels on screen
             {{100, -30, 540, 960, false}, false},   // title bar above the top
             {{100, 1070, 540, 960, false}, false},  // below the bottom
         }) {
        EXPECT_EQ(c.placement.FitsOn(twoScreens), c.fits) << c.placement.Text();
    }
    // No screens means nowhere to fit. The extra parentheses keep the macro from splitting its
    // argument at the commas inside the braces.
    EXPECT_FALSE((WindowPlacement{100, 100, 540, 960, false}.FitsOn({})));
}

TEST(WindowPlacementTest, SavesAndLoadsAcrossStarts) {
    const support::TempFolder folder("halvane-placement");
    ASSERT_TRUE(folder);
    const std::filesystem::path file = folder.path / "sub" / "window-placement.txt";
    EXPECT_FALSE(WindowPlacement::Load(file));
    // Nothing here makes the folder sub, so Save has to create it.
    ASSERT_TRUE((WindowPlacement{10, 20, 700, 1200, false}.Save(file)));
    auto read = WindowPlacement::Load(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 700);
    EXPECT_FALSE(read->maximized);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Load reads it.
    std::ofstream(file) << "garbage";
    EXPECT_FALSE(WindowPlacement::Load(file));
}

} // namespace
