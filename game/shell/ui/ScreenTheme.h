#pragma once
// The look of the game's drawn dialogs and menu screens: the colours of the framed boxes, the
// game buttons, badges, portrait rings and the sky-and-meadow scenery that the battle, the level
// selection, the tutorial and the menu screens share. Battle-only colours and the arena's layout
// stay in BattleTheme; UITheme holds the plain sheets of the simple views.

#include "engine/render/Color.h"

namespace ScreenTheme {

// The outdoor scenery behind the battle and the level map.
inline constexpr engine::Color SKY = engine::Color::Rgb(0x7FCBF2);
inline constexpr engine::Color SKY_LOW = engine::Color::Rgb(0xB9E6F8);
inline constexpr engine::Color GROUND = engine::Color::Rgb(0x7CC35B);
inline constexpr engine::Color FLOOR = engine::Color::Rgb(0x22254D);
inline constexpr engine::Color SHADOW = engine::Color::Rgb(0x000000, 0x48);

// Portraits, badges and highlights.
inline constexpr engine::Color PORTRAIT_RING = engine::Color::Rgb(0xFFD45C);
inline constexpr engine::Color PORTRAIT_BACK = engine::Color::Rgb(0x3B4380);
inline constexpr engine::Color LEVEL_BADGE = engine::Color::Rgb(0xFFC93C);
inline constexpr engine::Color LEVEL_TEXT = engine::Color::Rgb(0x3A2300);
inline constexpr engine::Color GLOW = engine::Color::Rgb(0xFFE58A, 0x90);
inline constexpr engine::Color EXP_FILL = engine::Color::Rgb(0x8E6CFF);
inline constexpr engine::Color GOLD_TEXT = engine::Color::Rgb(0xFFD54A);

// Framed dialogs (DialogWidgets::AddDialog) and their title ribbons.
inline constexpr engine::Color DIALOG = engine::Color::Rgb(0x2A2F66);
inline constexpr engine::Color DIALOG_EDGE = engine::Color::Rgb(0x11132E);
inline constexpr engine::Color DIALOG_INNER = engine::Color::Rgb(0x1D2150);
inline constexpr engine::Color VICTORY = engine::Color::Rgb(0xF5B82E);
inline constexpr engine::Color DEFEAT = engine::Color::Rgb(0xB8403A);
inline constexpr engine::Color PAUSE = engine::Color::Rgb(0x4C79C9);

// Game buttons (DialogWidgets::AddButton).
inline constexpr engine::Color BUTTON_GREEN = engine::Color::Rgb(0x4CBF4F);
inline constexpr engine::Color BUTTON_BLUE = engine::Color::Rgb(0x3F8CE0);
inline constexpr engine::Color BUTTON_ORANGE = engine::Color::Rgb(0xFF9F1C);
inline constexpr engine::Color BUTTON_RED = engine::Color::Rgb(0xD9483B);
// A button that takes no taps until something changes (a wait, a price the player cannot pay).
inline constexpr engine::Color BUTTON_LOCKED = engine::Color::Rgb(0x5A6378);

} // namespace ScreenTheme
