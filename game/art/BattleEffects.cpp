/*
 * Builds short-lived object trees for hits and notices and leaves their animation and removal to
 * TimedEffect components. ShowEffect stacks a flash, the burst picture and sparks under one root;
 * ShowNotice puts an optional background and picture and a text under a root that itself rises and
 * fades. Both finish placing and scaling the root before they return, because TimedEffect takes
 * its starting pose at its first Update and plays relative to it.
 */
#include "game/art/BattleEffects.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/OutlinedLabel.h"
#include "game/art/TimedEffect.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/visual/VisualAssets.h"

#include <cmath>
#include <numbers>

namespace BattleEffects {

namespace {

constexpr int SPARKS = 7;

// Notices and effects keep their canvas size whatever they are put in (the board's container
// scales board units to pixels): they take the inverse of their parents' scale.
engine::Vec3 CanvasScaleOf(const engine::Object* object) {
    engine::Vec3 scale = engine::Vec3::One();
    // Multiplies the scales from the object itself up to the topmost parent: an object at 2 inside
    // a parent at 0.5 has a canvas scale of 1. Depth is kept at 1.
    for (; object != nullptr; object = object->parent()) {
        scale = {scale.x * object->localScale().x, scale.y * object->localScale().y, 1};
    }
    return scale;
}

// Answers the parent's canvas scale, by which canvas distances are divided to place the object.
engine::Vec3 KeepCanvasSize(engine::Object* object, engine::Object* parent) {
    const engine::Vec3 scale = CanvasScaleOf(parent);
    // A parent squashed to zero has no inverse. The object then keeps its own scale, and the
    // answer of one lets callers divide by it without a check.
    if (scale.x == 0 || scale.y == 0) {
        return engine::Vec3::One();
    }
    object->SetLocalScale({1 / scale.x, 1 / scale.y, 1});
    return scale;
}

void AddSparks(engine::Object* root, float size, float duration) {
    for (int i = 0; i < SPARKS; ++i) {
        // Seven sparks stand about 51 degrees apart, and the 0.35 turns the whole ring by 18
        // degrees so that no spark flies exactly sideways along the x axis.
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.35f) / SPARKS;
        engine::Image* spark =
            AddPicture(root, "spark", i % 2 == 0 ? ArtPictures::STAR : ArtPictures::SPARKLES,
                       {size * 0.22f, size * 0.22f});
        auto* motion = spark->object()->AddComponent<TimedEffect>();
        // Must stay below the 1.35 that ShowEffect gives the root, which takes the sparks with it:
        // at 0.4 seconds the sparks end at 0.52 and the root at 0.54.
        motion->duration = duration * 1.3f;
        const float speed = size * 2.2f;
        // The extra `size` lifts the whole ring. Against a gravity of six sizes, a spark thrown
        // level would climb for a sixth of a second before falling.
        motion->velocity = {std::cos(angle) * speed, std::sin(angle) * speed + size, 0};
        motion->gravity = {0, -size * 6.0f, 0};
        motion->scaleKeys = {0.3f, 1.1f, 0.5f};
        motion->spin = i % 2 == 0 ? 240.0f : -240.0f;
        motion->fadeFrom = 0.45f;
    }
}

void AddFlash(engine::Object* root, float size, float duration) {
    engine::Object* flash = root->CreateChild("flash");
    engine::SetSize(flash, {size * 0.8f, size * 0.8f});
    auto* disc = flash->AddComponent<engine::Image>(engine::Color::Rgb(0xFFF6C8, 0xD0));
    // Half of the side, 0.4 of 0.8, which rounds the square into a circle.
    disc->cornerRadius = size * 0.4f;
    disc->raycastTarget = false;
    auto* grow = flash->AddComponent<TimedEffect>();
    grow->duration = duration * 0.6f;
    grow->scaleKeys = {0.3f, 1.3f, 1.6f};
    grow->peakAt = 0.4f;
    grow->fadeFrom = 0.0f;
}

} // namespace

engine::Image* AddPicture(engine::Object* parent, const std::string& name, const std::string& reference,
                          engine::Vec2 size) {
    return ViewBuilder::AddPicture(parent, name, reference, size);
}

OutlinedLabel* AddOutlinedLabel(engine::Object* parent, const std::string& name, const std::string& text,
                                float fontSize, engine::Vec2 size) {
    engine::Object* object = parent->CreateChild(name);
    engine::SetSize(object, size);
    auto* label = object->AddComponent<OutlinedLabel>(text, fontSize);
    label->fontFamily = UITheme::FONT_TITLE;
    label->color = UITheme::TEXT;
    label->wordWrap = false;
    label->autoSize = true;
    return label;
}

engine::Object* ShowEffect(const EffectTemplate* effect, engine::Object* parent, engine::Vec3 position) {
    if (effect == nullptr || parent == nullptr) {
        return nullptr;
    }
    engine::Object* root = parent->CreateChild("CharacterHit");
    engine::EnsureRect(root);
    // Comes before the position, which needs the parent's scale: local positions are in the
    // parent's units, so an offset of 64 under a scale of 128 moves the root by 0.5. The caller's
    // `position` is already in those units and is not divided.
    const engine::Vec3 scale = KeepCanvasSize(root, parent);
    root->SetLocalPosition(
        {position.x + effect->OffsetX / scale.x, position.y + effect->OffsetY / scale.y, position.z});
    const float size = EFFECT_SIZE * (effect->Scale > 0 ? effect->Scale : 1.0f);
    const float duration = effect->Duration > 0 ? effect->Duration : 0.4f;
    AddFlash(root, size, duration);
    engine::Image* burst = AddPicture(root, "burst", effect->Picture, {size, size});
    auto* pop = burst->object()->AddComponent<TimedEffect>();
    pop->duration = duration;
    pop->scaleKeys = {0.4f, 1.15f, 0.9f};
    pop->peakAt = 0.3f;
    pop->spin = 60;
    pop->fadeFrom = 0.55f;
    // The root removes the burst together with the rest; until then it stays in place, already
    // faded to clear.
    pop->destroyAtEnd = false;
    AddSparks(root, size, duration);
    // Only a timer: with default keys, speed and fade it changes nothing visible, and at its end
    // it destroys the root with all its children. Giving it a fade would overwrite the alpha that
    // the children's own effects set.
    auto* life = root->AddComponent<TimedEffect>();
    life->duration = duration * 1.35f;
    return root;
}

engine::Object* ShowNotice(const RewardNotice* notice, engine::Object* parent, const std::string& text) {
    if (notice == nullptr || parent == nullptr) {
        return nullptr;
    }
    engine::Object* root = parent->CreateChild("Notice");
    engine::SetSize(root, {480, 200});
    const engine::Vec3 scale = KeepCanvasSize(root, parent);
    root->SetLocalPosition({notice->OffsetX / scale.x, notice->OffsetY / scale.y, 0});
    const std::string shown = text.empty() ? notice->Text : text;
    if (!notice->Background.empty()) {
        AddPicture(root, "background", notice->Background,
                   {NOTICE_PICTURE_SIZE * 1.5f, NOTICE_PICTURE_SIZE * 1.5f});
    }
    if (!notice->Picture.empty()) {
        AddPicture(root, "picture", notice->Picture, {NOTICE_PICTURE_SIZE, NOTICE_PICTURE_SIZE});
    }
    OutlinedLabel* label =
        AddOutlinedLabel(root, "text", shown, notice->Picture.empty() ? 96 : 64, {480, 120});
    // A colour that cannot be read falls back to the theme's text colour.
    label->color = engine::Color::FromHex(notice->TextColour).value_or(UITheme::TEXT);
    label->outlineWidth = 5;
    if (!notice->Picture.empty()) {
        engine::SetPosition(label->object(), {0, -NOTICE_PICTURE_SIZE * 0.7f});
    }
    auto* rise = root->AddComponent<TimedEffect>();
    rise->duration = notice->Duration > 0 ? notice->Duration : 1.0f;
    // Spreads the whole rise over the duration, which must therefore be set first. A rise of 120
    // in 0.8 seconds under a scale of 2 gives 75 local units per second, so 60 local units or 120
    // on the canvas.
    rise->velocity = {0, notice->Rise / rise->duration / scale.y, 0};
    rise->scaleKeys = {0.5f, 1.25f, 1.0f};
    rise->peakAt = 0.15f;
    rise->fadeFrom = 0.65f;
    return root;
}

OutlinedLabel* NoticeText(engine::Object* notice) {
    if (notice == nullptr) {
        return nullptr;
    }
    // Relies on the child name that ShowNotice gives its label; the two have to change together.
    engine::Object* text = notice->Find("text");
    return text != nullptr ? text->GetComponent<OutlinedLabel>() : nullptr;
}

} // namespace BattleEffects
