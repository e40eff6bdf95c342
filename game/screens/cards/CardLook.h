#pragma once
// The parts the hero cards share (the catalog and bench card, the team member card): a dark
// window with the hero's picture on a soft glow, the name, the level badge with its crown, the
// rarity stars, the experience bar and the price pill. Each builder places its part on `face`.

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

#include <vector>

namespace engine {
class Image;
class Label;
class Object;
class Slider;
} // namespace engine

namespace CardLook {

// Drawn when the hero visuals table has no picture for the hero.
inline constexpr const char* UNKNOWN_HERO = "twemoji/1f464";
inline constexpr const char* LOCK = "twemoji/1f512";
inline constexpr const char* IN_TEAM = "twemoji/2705";
inline constexpr const char* EMPTY_SLOT = "twemoji/2795";

inline constexpr engine::Color BAR_BACK = engine::Color::Rgb(0x0E1030);

inline constexpr engine::Color COMMON = engine::Color::Rgb(0x8A94A6);
inline constexpr engine::Color UNCOMMON = engine::Color::Rgb(0x4CBF4F);
inline constexpr engine::Color RARE = engine::Color::Rgb(0x3F8CE0);
inline constexpr engine::Color EPIC = engine::Color::Rgb(0x9B59D6);
inline constexpr engine::Color LEGENDARY = engine::Color::Rgb(0xF39C12);

struct Window {
    engine::Image* window = nullptr;
    engine::Image* picture = nullptr;
};
Window AddPictureWindow(engine::Object* face, engine::Vec2 size, float centreY, float pictureSize);

engine::Label* AddName(engine::Object* face, float width, float centreY);

struct LevelBadge {
    engine::Image* badge = nullptr;
    engine::Label* level = nullptr;
    engine::Image* crown = nullptr;
};
LevelBadge AddLevelBadge(engine::Object* face, engine::Vec2 at);

// `count` stars in a centred row named "imgStars", "imgStar1" ... in order.
std::vector<engine::Image*> AddStars(engine::Object* face, int count, float centreY, float starSize);

struct ExpBar {
    engine::Image* back = nullptr;
    engine::Image* fill = nullptr;
    // Holds the value (0 to 1); drawn clear, the fill shows it.
    engine::Slider* slider = nullptr;
    engine::Label* label = nullptr;
    engine::Image* maxMark = nullptr;
};
// The bar is the object "SliderExp"; its label ("LblCurrentExp") lies beside it, on the face, so
// either can be hidden alone.
ExpBar AddExpBar(engine::Object* face, engine::Vec2 size, float centreY);
// The slider's value (0 to 1), and the fill drawn to it.
void SetExpValue(engine::Slider* slider, engine::Image* fill, float value);

struct Price {
    engine::Image* pill = nullptr;
    engine::Image* coin = nullptr;
    engine::Image* gem = nullptr;
    engine::Label* amount = nullptr;
};
Price AddPrice(engine::Object* face, engine::Vec2 at);
// A price the player cannot pay now is greyed as a locked button, the amount in the plain text
// colour as on the shop's grey price button; one they can pay is gold on the dark pill.
void ShowPriceAffordable(engine::Image* pill, engine::Label* amount, bool affordable);

} // namespace CardLook
