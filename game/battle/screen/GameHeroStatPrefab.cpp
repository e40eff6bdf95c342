/*
 * Builds a fighter's hit point bar with a level badge and keeps its picture in step with a value.
 * The value lives in an invisible slider; SetValue writes it and Sync copies it to the front bar,
 * choosing its colour. A paler bar behind follows a loss slowly: Update lowers trail a little each
 * frame until it meets the value, so the part just lost stays visible for a moment.
 */
#include "game/battle/screen/GameHeroStatPrefab.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/shell/ui/DialogWidgets.h"

#include <algorithm>

GameHeroStatPrefab* GameHeroStatPrefab::Create(engine::Object* parent, const std::string& name,
                                               engine::Color fill) {
    using BattleTheme::HP_BAR_SIZE;
    engine::Object* root = parent->CreateChild(name);
    engine::SetSize(root, {HP_BAR_SIZE.x + 60, HP_BAR_SIZE.y + 30});
    auto* stat = root->AddComponent<GameHeroStatPrefab>();
    stat->fillColor = fill;
    const float radius = HP_BAR_SIZE.y / 2;
    // The edge shows 4 units on each side of the bar, and its radius grows by the same 4 to keep
    // the curves parallel: 14 inside, 18 outside.
    engine::Image* edge = DialogWidgets::AddPanel(root, "edge", {HP_BAR_SIZE.x + 8, HP_BAR_SIZE.y + 8},
                                                  BattleTheme::DIALOG_EDGE, radius + 4);
    DialogWidgets::Place(edge->object(), {18, 0});
    stat->imgHpBarBg =
        DialogWidgets::AddPanel(edge->object(), "imgHpBarBg", HP_BAR_SIZE, BattleTheme::HP_BACK, radius);
    // The trail is added before the front bar and so lies beneath it; only the stretch beyond the
    // current value can be seen.
    stat->imgHpBarTrail = DialogWidgets::AddPanel(edge->object(), "imgHpBarTrail", HP_BAR_SIZE,
                                                  engine::Color::Rgb(0xFFF1D6), radius);
    stat->imgHpBarTrail->fillMethod = engine::FillMethod::Horizontal;
    stat->imgHpBarFg = DialogWidgets::AddPanel(edge->object(), "imgHpBarFg", HP_BAR_SIZE, fill, radius);
    stat->imgHpBarFg->fillMethod = engine::FillMethod::Horizontal;
    engine::Image* shine = DialogWidgets::AddPanel(stat->imgHpBarFg->object(), "shine",
                                                   {HP_BAR_SIZE.x - 16, HP_BAR_SIZE.y * 0.3f},
                                                   engine::Color::Rgb(0xFFFFFF, 0x50), HP_BAR_SIZE.y * 0.15f);
    DialogWidgets::Place(shine->object(), {0, HP_BAR_SIZE.y * 0.2f});
    // The slider keeps the value; it is neither drawn nor pressed.
    engine::Object* sliderObject = root->CreateChild("sliderHpBar");
    stat->sliderHpBar = sliderObject->AddComponent<engine::Slider>();
    stat->sliderHpBar->interactable = false;
    stat->sliderHpBar->trackColor = stat->sliderHpBar->fillColor = stat->sliderHpBar->handleColor =
        engine::Color::Clear();
    // A new bar starts full, and setting it up is not reported as a change of value.
    stat->sliderHpBar->SetValueWithoutNotify(1.0f);
    // The level on a pill that overlaps the bar's left end.
    engine::Image* badgeEdge =
        DialogWidgets::AddPanel(root, "levelBadge", {92, 48}, BattleTheme::DIALOG_EDGE, 24);
    // The centre is at -75 - 18 = -93, so the 92 wide pill reaches to -47, past the bar's left end
    // at 18 - 75 = -57.
    DialogWidgets::Place(badgeEdge->object(), {-HP_BAR_SIZE.x / 2 - 18, 0});
    engine::Image* badge =
        DialogWidgets::AddPanel(badgeEdge->object(), "face", {84, 40}, BattleTheme::LEVEL_BADGE, 20);
    OutlinedLabel* level = BattleEffects::AddOutlinedLabel(badge->object(), "lblHeroLevel", "", 30, {80, 38});
    level->color = BattleTheme::LEVEL_TEXT;
    level->outlineWidth = 0;
    level->shadowOffset = {0, 0};
    stat->lblHeroLevel = level;
    // Applies the starting value now, so the bar is right before its first Update.
    stat->Sync();
    return stat;
}

void GameHeroStatPrefab::SetValue(float percentage) {
    if (sliderHpBar != nullptr) {
        // The value is a fraction of the full bar, not 0 to 100: half the hit points is 0.5.
        sliderHpBar->SetValue(percentage);
    }
    Sync();
}

float GameHeroStatPrefab::Value() const {
    return sliderHpBar != nullptr ? sliderHpBar->value() : 0.0f;
}

void GameHeroStatPrefab::SetLevel(const std::string& text) {
    if (lblHeroLevel != nullptr) {
        lblHeroLevel->SetText(text);
    }
}

void GameHeroStatPrefab::Update() {
    Sync();
    // The step is scaled by the frame time, so the speed does not depend on the frame rate. After
    // a drop from 0.9 to 0.4 the trail slides down from 0.9, and max stops it at exactly 0.4.
    trail = std::max(Value(), trail - TRAIL_SPEED * engine::Time::deltaTime());
    if (imgHpBarTrail != nullptr) {
        imgHpBarTrail->fillAmount = trail;
    }
}

void GameHeroStatPrefab::Sync() {
    if (imgHpBarFg == nullptr) {
        return;
    }
    const float value = Value();
    // A refill shows at once; only losses leave a trail.
    trail = std::max(trail, value);
    imgHpBarFg->fillAmount = value;
    // A nearly beaten fighter's bar warns in amber whatever its side.
    imgHpBarFg->color = value < 0.3f ? engine::Color::Rgb(0xFFB020) : fillColor;
}
