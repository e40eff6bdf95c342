#pragma once
// The battle's effects and notices built from the visual tables' values:
//
//   // a hit: a burst of the effect's picture with a white flash and flying sparks
//   BattleEffects::ShowEffect(heroes.GetEffect("CharacterHit"), fightingArea, {x, y, 2});
//   // a notice that rises and fades (a damage number, "ad not ready", rewards)
//   engine::Object* n = BattleEffects::ShowNotice(shop.GetRewardAnimator("HeroDamage"), container, "120");
//
// Both place their object as the last child of `parent`, remove it by themselves when it has
// played, and answer nullptr (showing nothing) for a missing template or parent.

#include "engine/core/Vec3.h"
#include "engine/render/Geometry.h"

#include <string>

namespace engine {
class Object;
class Image;
} // namespace engine

struct EffectTemplate;
struct RewardNotice;
class OutlinedLabel;

namespace BattleEffects {

// The size hit bursts are drawn at before the effect's own scale.
inline constexpr float EFFECT_SIZE = 220;
inline constexpr float NOTICE_PICTURE_SIZE = 130;

engine::Object* ShowEffect(const EffectTemplate* effect, engine::Object* parent, engine::Vec3 position);
// `text` replaces the notice's first text when not empty.
engine::Object* ShowNotice(const RewardNotice* notice, engine::Object* parent, const std::string& text = {});
// The text label of a notice made by ShowNotice, or nullptr.
OutlinedLabel* NoticeText(engine::Object* notice);

// A picture that lets taps through, centred in `parent`; an empty or missing reference draws nothing.
engine::Image* AddPicture(engine::Object* parent, const std::string& name, const std::string& reference,
                          engine::Vec2 size);
// A label with outline and shadow in the title face.
OutlinedLabel* AddOutlinedLabel(engine::Object* parent, const std::string& name, const std::string& text,
                                float fontSize, engine::Vec2 size);

} // namespace BattleEffects
