/*
 * Builds a hero's result row and shows experience on it. Create lays out the parts and stores
 * pointers to them, SetHero fills in picture and name, and ShowExp turns an experience total into
 * level, bar and percentage. The bar's value lives in an invisible slider, and Sync copies it to
 * the visible fill, both right after ShowExp and on each Update, so a change made directly to the
 * slider also reaches the picture.
 */
#include "game/battle/screen/GameFinishedHeroPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/data/rules/ExperienceRules.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

#include <algorithm>
#include <cmath>

namespace {
// Parts are placed from the row's centre, so x runs from -360 to 360; offsets written with ROW.x /
// 2 are measured from its left or right edge.
constexpr engine::Vec2 ROW{720, 118};
constexpr engine::Vec2 BAR{330, 30};
} // namespace

GameFinishedHeroPrefab* GameFinishedHeroPrefab::Create(engine::Object* parent, const std::string& name) {
    engine::Object* root = parent->CreateChild(name);
    engine::SetSize(root, ROW);
    auto* row = root->AddComponent<GameFinishedHeroPrefab>();
    DialogWidgets::AddPanel(root, "plate", ROW, BattleTheme::DIALOG, 30);
    row->imgHero = DialogWidgets::AddPortrait(root, "imgHero", 100, BattleTheme::PORTRAIT_RING);
    // The frame around the portrait is what gets moved, looked up by the portrait's name plus
    // "Frame"; renaming the portrait means changing this lookup too.
    DialogWidgets::Place(root->Find("imgHeroFrame"), {-ROW.x / 2 + 66, 0});
    OutlinedLabel* heroName = BattleEffects::AddOutlinedLabel(root, "lblHeroName", "", 40, {300, 50});
    heroName->alignment = engine::TextAlign::Left;
    DialogWidgets::Place(heroName->object(), {-ROW.x / 2 + 280, 26});
    row->lblHeroName = heroName;
    engine::Image* barBack = DialogWidgets::AddPanel(root, "expBack", BAR, BattleTheme::MANA_BACK, BAR.y / 2);
    // The centre is at -360 + 295 = -65, so the 330 wide bar covers -230 to 100.
    DialogWidgets::Place(barBack->object(), {-ROW.x / 2 + 295, -24});
    row->imgExpFill =
        DialogWidgets::AddPanel(barBack->object(), "imgExpFill", BAR, BattleTheme::EXP_FILL, BAR.y / 2);
    row->imgExpFill->fillMethod = engine::FillMethod::Horizontal;
    row->imgMaxExp = BattleEffects::AddPicture(barBack->object(), "imgMaxExp", ArtPictures::STAR, {44, 44});
    DialogWidgets::Place(row->imgMaxExp->object(), {BAR.x / 2, 0});
    // The slider only stores the value: it takes no input, and its clear colours leave the drawing
    // to imgExpFill.
    row->sliderExp = root->CreateChild("sliderExp")->AddComponent<engine::Slider>();
    row->sliderExp->interactable = false;
    row->sliderExp->trackColor = row->sliderExp->fillColor = row->sliderExp->handleColor =
        engine::Color::Clear();
    OutlinedLabel* exp = BattleEffects::AddOutlinedLabel(root, "lblCurrentExp", "", 36, {120, 50});
    DialogWidgets::Place(exp->object(), {ROW.x / 2 - 200, -24});
    row->lblCurrentExp = exp;
    engine::Image* badge =
        DialogWidgets::AddPanel(root, "levelBadge", {116, 84}, BattleTheme::LEVEL_BADGE, 30);
    DialogWidgets::Place(badge->object(), {ROW.x / 2 - 76, 0});
    row->imgMaxLevel =
        BattleEffects::AddPicture(badge->object(), "imgMaxLevel", ArtPictures::CROWN, {60, 60});
    DialogWidgets::Place(row->imgMaxLevel->object(), {0, 48});
    OutlinedLabel* level =
        BattleEffects::AddOutlinedLabel(badge->object(), "lblHeroLevel", "", 48, {100, 70});
    level->color = BattleTheme::LEVEL_TEXT;
    level->outlineWidth = 0;
    level->shadowOffset = {0, 0};
    row->lblHeroLevel = level;
    return row;
}

void GameFinishedHeroPrefab::SetHero(const std::string& pictureReference, const std::string& heroName) {
    DialogWidgets::SetPicture(imgHero, pictureReference, {74, 74});
    Halvane::Utils::UserInterface::SetText(lblHeroName, heroName);
}

void GameFinishedHeroPrefab::ShowExp(double heroExp) {
    using namespace Halvane::Utils::UserInterface;
    // The level is derived from the total first, because the percentage is asked for relative to
    // that level.
    const std::int32_t level = ExperienceRules::GetHeroLevel(heroExp);
    const bool max = level >= MAX_HERO_LEVEL;
    const float percentage = ExperienceRules::GetHeroExpPercentage(level, heroExp);
    SetText(lblHeroLevel, std::to_string(level));
    if (sliderExp != nullptr) {
        // The slider is given 0 to 1 while the rules give a percentage: 42.5 becomes 0.425, and
        // the label rounds it to "43%". At the top level the percentage is ignored and the bar is
        // full. The clamp holds results outside 0 to 100 at the bar's ends.
        sliderExp->SetValue(max ? 1.0f : std::clamp(percentage / 100.0f, 0.0f, 1.0f));
    }
    SetText(lblCurrentExp, max ? "100%" : std::to_string(std::lround(percentage)) + "%");
    // Both badges are set on every call, so a row reused for a lower level hides them again.
    Show(imgMaxExp, max);
    Show(imgMaxLevel, max);
    // Without this the fill would show the old value until the next Update.
    Sync();
}

void GameFinishedHeroPrefab::Sync() {
    if (imgExpFill != nullptr && sliderExp != nullptr) {
        imgExpFill->fillAmount = sliderExp->value();
    }
}
