#pragma once
// The game's look in one place: colours, fonts and sizes every view builds with, so the screens
// agree and a restyle is one edit. Sizes are canvas units (1080 x 1920).

#include "engine/render/Color.h"
#include "engine/render/FontCache.h"
#include "engine/render/Geometry.h"

namespace UITheme {

// Backgrounds behind every panel.
inline constexpr engine::Color SPLASH_BACKGROUND = engine::Color::Rgb(0x1B2A4A);
inline constexpr engine::Color GAME_BACKGROUND = engine::Color::Rgb(0x2E5E4E);
inline constexpr engine::Color LOGO_TEXT = engine::Color::Rgb(0xFFD45C);

// Panels: a full screen is a sheet that covers the backgrounds, an overlay a framed dialog over
// a dimmed screen.
inline constexpr engine::Color PANEL = engine::Color::Rgb(0x16233A, 0xF4);
inline constexpr engine::Color DIALOG = engine::Color::Rgb(0x24324F);
inline constexpr engine::Color DIALOG_TITLE_BAR = engine::Color::Rgb(0x3B5186);
inline constexpr engine::Color DIM = engine::Color::Rgb(0x000000, 0xA0);
inline constexpr engine::Color STRIP = engine::Color::Rgb(0x14203A, 0xE0);

// Buttons and text.
inline constexpr engine::Color BUTTON = engine::Color::Rgb(0xF29E38);
inline constexpr engine::Color BUTTON_SECONDARY = engine::Color::Rgb(0x4C79C9);
inline constexpr engine::Color BUTTON_CLOSE = engine::Color::Rgb(0xC9453B);
inline constexpr engine::Color TEXT = engine::Color::White();
inline constexpr engine::Color TEXT_MUTED = engine::Color::Rgb(0xB8C4DE);

inline constexpr const char* FONT_TITLE = engine::FontCache::TITLE;
inline constexpr const char* FONT_BODY = engine::FontCache::BODY;

// Pictures of the interface, by visual-table reference.
inline constexpr const char* ICON_SETTINGS = "twemoji/2699";
inline constexpr const char* ICON_COINS = "twemoji/1fa99";
inline constexpr const char* ICON_GEMS = "twemoji/1f48e";
inline constexpr const char* ICON_PORTRAIT = "twemoji/1f9d9";
inline constexpr const char* SPLASH_PICTURE = "twemoji/2694";

inline constexpr float TITLE_SIZE = 76;
inline constexpr float LOGO_SIZE = 120;
inline constexpr float BODY_SIZE = 44;
inline constexpr float BUTTON_TEXT_SIZE = 46;

inline constexpr engine::Vec2 BUTTON_SIZE{640, 120};
inline constexpr engine::Vec2 SMALL_BUTTON_SIZE{240, 100};
inline constexpr engine::Vec2 DIALOG_SIZE{920, 1000};
inline constexpr float CORNER_RADIUS = 28;
inline constexpr float SPACING = 28;
// The top menu strip's height; full screens under it leave this much room at the top.
inline constexpr float TOP_MENU_HEIGHT = 170;

} // namespace UITheme
