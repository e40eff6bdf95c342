/*
 * Builds the mana bar with its four attack buttons and keeps their looks in step with the mana.
 * UpdateMana is the way in: it stores the value in the slider, switches each button's face by its
 * price and calls Sync. Sync copies the slider's value to the fill picture, and Update repeats
 * that each frame, so a value set directly on the slider reaches the picture but not the buttons.
 */
#include "game/battle/screen/SpecialAttackBar.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/SpecialButtonPrefab.h"
#include "game/shell/ui/DialogWidgets.h"

namespace {
constexpr engine::Vec2 MANA_SIZE{900, 34};
constexpr float BUTTON_STEP = 232;
} // namespace

SpecialAttackBar* SpecialAttackBar::Create(engine::Object* parent) {
    engine::Object* root = parent->CreateChild("specialAttackBar");
    engine::SetSize(root, {1060, 190});
    auto* bar = root->AddComponent<SpecialAttackBar>();
    // The edge is 10 larger than the bar both ways, a rim of 5 all round, and its corner radius
    // grows by the same 5.
    engine::Image* edge = DialogWidgets::AddPanel(root, "manaEdge", {MANA_SIZE.x + 10, MANA_SIZE.y + 10},
                                                  BattleTheme::DIALOG_EDGE, MANA_SIZE.y / 2 + 5);
    DialogWidgets::Place(edge->object(), {30, 68});
    DialogWidgets::AddPanel(edge->object(), "manaBack", MANA_SIZE, BattleTheme::MANA_BACK, MANA_SIZE.y / 2);
    bar->imgManaFill = DialogWidgets::AddPanel(edge->object(), "imgManaFill", MANA_SIZE,
                                               BattleTheme::MANA_FILL, MANA_SIZE.y / 2);
    bar->imgManaFill->fillMethod = engine::FillMethod::Horizontal;
    // One tick per price except the last, which is the bar's end. Offsets count from the middle:
    // 900 * (0.25 - 0.5) = -225, then 0 and 225.
    for (std::size_t i = 0; i + 1 < PRICES.size(); ++i) {
        engine::Image* tick =
            DialogWidgets::AddPanel(edge->object(), "tick", {4, MANA_SIZE.y}, BattleTheme::MANA_TICK);
        DialogWidgets::Place(tick->object(), {MANA_SIZE.x * (PRICES[i] - 0.5f), 0});
    }
    engine::Image* crystal = BattleEffects::AddPicture(root, "imgMana", ArtPictures::LIGHTNING, {76, 76});
    DialogWidgets::Place(crystal->object(), {-MANA_SIZE.x / 2 - 8, 68});
    bar->sliderMana = root->CreateChild("sliderMana")->AddComponent<engine::Slider>();
    // The slider just holds the value: it takes no input and its parts are drawn clear, while
    // imgManaFill is what the player sees.
    bar->sliderMana->interactable = false;
    bar->sliderMana->trackColor = bar->sliderMana->fillColor = bar->sliderMana->handleColor =
        engine::Color::Clear();
    const std::array<std::pair<const char*, const char*>, 4> buttons{{
        {"btnSpecialAttackHorizontal", ArtPictures::SPECIAL_HORIZONTAL},
        {"btnSpecialAttackVertical", ArtPictures::SPECIAL_VERTICAL},
        {"btnSpecialAttackBomb", ArtPictures::SPECIAL_BOMB},
        {"btnSpecialAttackSameType", ArtPictures::SPECIAL_SAME_TYPE},
    }};
    std::array<SpecialButtonPrefab*, 4> made{};
    // Button i takes PRICES[i], so the order of the list decides the costs. The places are
    // centred: -348, -116, 116 and 348.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        made[i] = SpecialButtonPrefab::Create(root, buttons[i].first, buttons[i].second, PRICES[i]);
        DialogWidgets::Place(made[i]->object(), {BUTTON_STEP * (static_cast<float>(i) - 1.5f), -28});
    }
    bar->specialAttackHorizontalButtonPrefab = made[0];
    bar->specialAttackVerticalButtonPrefab = made[1];
    bar->specialAttackBombButtonPrefab = made[2];
    bar->specialAttackSameTypeButtonPrefab = made[3];
    bar->UpdateMana(0);
    return bar;
}

// A price that is exactly reached counts: at 0.5 the horizontal and vertical buttons turn active,
// the bomb at 0.75 does not.
void SpecialAttackBar::UpdateMana(float percentage) {
    if (sliderMana != nullptr) {
        sliderMana->SetValue(percentage);
    }
    for (SpecialButtonPrefab* button : Buttons()) {
        if (button != nullptr) {
            button->ShowActive(percentage >= button->price);
        }
    }
    Sync();
}

float SpecialAttackBar::Mana() const {
    return sliderMana != nullptr ? sliderMana->value() : 0.0f;
}

void SpecialAttackBar::Sync() {
    if (imgManaFill != nullptr) {
        imgManaFill->fillAmount = Mana();
    }
}
