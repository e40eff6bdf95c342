#pragma once
// The battle screen's look and layout in one place: colours, sizes and where each part stands on
// the 1080 x 1920 canvas (origin at the centre, y up). The colours it shares with the menu screens
// live in ScreenTheme and are named here too, so the battle's parts read one theme.

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "game/art/BoardArt.h"
#include "game/shell/ui/ScreenTheme.h"

#include <array>

namespace BattleTheme {

using ScreenTheme::BUTTON_BLUE;
using ScreenTheme::BUTTON_GREEN;
using ScreenTheme::BUTTON_ORANGE;
using ScreenTheme::BUTTON_RED;
using ScreenTheme::DEFEAT;
using ScreenTheme::DIALOG;
using ScreenTheme::DIALOG_EDGE;
using ScreenTheme::DIALOG_INNER;
using ScreenTheme::EXP_FILL;
using ScreenTheme::FLOOR;
using ScreenTheme::GLOW;
using ScreenTheme::GOLD_TEXT;
using ScreenTheme::GROUND;
using ScreenTheme::LEVEL_BADGE;
using ScreenTheme::LEVEL_TEXT;
using ScreenTheme::PAUSE;
using ScreenTheme::PORTRAIT_BACK;
using ScreenTheme::PORTRAIT_RING;
using ScreenTheme::SHADOW;
using ScreenTheme::SKY;
using ScreenTheme::SKY_LOW;
using ScreenTheme::VICTORY;

// The arena's edges behind the fighters, and the board's frame below it.
inline constexpr engine::Color GROUND_EDGE = engine::Color::Rgb(0x5AA33F);
inline constexpr engine::Color GROUND_LOW = engine::Color::Rgb(0x6AB04C);
inline constexpr engine::Color BOARD_FRAME = engine::Color::Rgb(0x151834);
inline constexpr engine::Color BOARD_BACK = engine::Color::Rgb(0x2C3163);
inline constexpr engine::Color TILE_A = engine::Color::Rgb(0x3A4080);
inline constexpr engine::Color TILE_B = engine::Color::Rgb(0x444B92);

inline constexpr engine::Color STRIP = engine::Color::Rgb(0x161936, 0xD8);
inline constexpr engine::Color HEART_SLOT = engine::Color::Rgb(0xFFFFFF, 0x50);

inline constexpr engine::Color HP_BACK = engine::Color::Rgb(0x2A0E1C);
inline constexpr engine::Color HP_TEAM = engine::Color::Rgb(0x5AD66E);
inline constexpr engine::Color HP_ENEMY = engine::Color::Rgb(0xF2564F);

inline constexpr engine::Color MANA_BACK = engine::Color::Rgb(0x0E1030);
inline constexpr engine::Color MANA_FILL = engine::Color::Rgb(0x45C4FF);
inline constexpr engine::Color MANA_TICK = engine::Color::Rgb(0xFFFFFF, 0x70);
inline constexpr engine::Color SPECIAL_ACTIVE = engine::Color::Rgb(0xFF9F1C);
inline constexpr engine::Color SPECIAL_INACTIVE = engine::Color::Rgb(0x4A4E72);

inline constexpr engine::Color BANNER_PLAYER = engine::Color::Rgb(0x2F9BEA);
inline constexpr engine::Color BANNER_ATTACK = engine::Color::Rgb(0xFF8A1F);
inline constexpr engine::Color BANNER_ENEMY = engine::Color::Rgb(0xE0413A);

// Layout.
inline constexpr float TOP_BAR_Y = 862;
inline constexpr float ARENA_TOP = 770;
inline constexpr float ARENA_BOTTOM = 238;
inline constexpr float HORIZON_Y = 560;
inline constexpr float BOARD_CENTER_Y = -300;
inline constexpr float BOARD_FRAME_SIZE = 940;
inline constexpr float CELL_PIXELS = BoardArt::CELL_PIXELS;
// The phase banners stand in the strip between the arena and the board, covering neither.
inline constexpr float BANNER_Y = 204;
inline constexpr float SPECIAL_BAR_Y = -872;

inline constexpr float FIGURE_SIZE = 168;
// The figures stand this much above their container's centre (the visual table's usual offset).
inline constexpr float FIGURE_LIFT = 40;
inline constexpr engine::Vec2 HP_BAR_SIZE{150, 28};
inline constexpr float HP_BAR_ABOVE = 146;
// Team fighters stand on the left facing right, enemies mirrored on the right; slots 1 and 3
// stand in front.
inline constexpr std::array<engine::Vec2, 4> TEAM_SLOTS{{{-392, 566}, {-160, 526}, {-392, 336}, {-160, 296}}};
inline constexpr engine::Vec2 EnemySlot(int slot) {
    return {-TEAM_SLOTS[slot].x, TEAM_SLOTS[slot].y};
}

} // namespace BattleTheme
