/*
 * Builds a special-attack button with two complete faces, one for each state, and switches between
 * them instead of recolouring one. Create puts the glow, the button component and both faces on
 * one root, then starts in the inactive state. ShowActive changes the looks alone and leaves the
 * button component's enabled state as it is.
 */
#include "game/battle/screen/SpecialButtonPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/art/TimedEffect.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/utils/UtilsUserInterface.h"

#include <cmath>

namespace {

constexpr engine::Vec2 SIZE{196, 118};

// Makes one face: an edge-coloured plate with a smaller top on it. The top is 8 narrower and 12
// lower and sits 4 up, which leaves a rim of 4 at the sides, 2 above and 10 below, like a raised
// key.
engine::Image* AddFace(engine::Object* parent, const std::string& name, engine::Color color,
                       engine::Color edge, const std::string& icon, engine::Color iconTint) {
    engine::Image* face = DialogWidgets::AddPanel(parent, name, SIZE, edge, 34);
    engine::Image* top = DialogWidgets::AddPanel(face->object(), "top", {SIZE.x - 8, SIZE.y - 12}, color, 30);
    DialogWidgets::Place(top->object(), {0, 4});
    engine::Image* picture = BattleEffects::AddPicture(top->object(), "icon", icon, {74, 74});
    picture->color = iconTint;
    DialogWidgets::Place(picture->object(), {-34, 4});
    return face;
}

} // namespace

SpecialButtonPrefab* SpecialButtonPrefab::Create(engine::Object* parent, const std::string& buttonName,
                                                 const std::string& icon, float price) {
    engine::Object* root = parent->CreateChild(buttonName);
    engine::SetSize(root, SIZE);
    auto* prefab = root->AddComponent<SpecialButtonPrefab>();
    prefab->price = price;
    // Made before the faces and 17 larger on each side, so that it shows as a border around them.
    prefab->imgGlow =
        DialogWidgets::AddPanel(root, "imgGlow", {SIZE.x + 34, SIZE.y + 34}, BattleTheme::GLOW, 50);
    auto* pulse = prefab->imgGlow->object()->AddComponent<TimedEffect>();
    pulse->loop = true;
    pulse->duration = 1.2f;
    // The first and last scale are equal, so the loop has no jump where it starts over.
    pulse->scaleKeys = {0.97f, 1.07f, 0.97f};
    pulse->peakAt = 0.5f;
    prefab->btnSpecialAttack = root->AddComponent<engine::Button>();
    // Its faces already say whether it is affordable; a button the controller switches off is
    // only a little dimmer, not see-through.
    prefab->btnSpecialAttack->disabledColor = engine::Color::Rgb(0xD8D8D8);
    prefab->imgInactive = AddFace(root, "imgInactive", BattleTheme::SPECIAL_INACTIVE,
                                  engine::Color::Rgb(0x2C2F4C), icon, engine::Color::Rgb(0xFFFFFF, 0x70));
    prefab->imgActive = AddFace(root, "imgActive", BattleTheme::SPECIAL_ACTIVE, engine::Color::Rgb(0xB8610A),
                                icon, engine::Color::White());
    // The price in mana as a percentage, on both faces.
    for (engine::Image* face : {prefab->imgInactive, prefab->imgActive}) {
        OutlinedLabel* cost = BattleEffects::AddOutlinedLabel(
            face->object(), "lblPrice", std::to_string(static_cast<int>(std::lround(price * 100))) + "%", 36,
            {96, 56});
        DialogWidgets::Place(cost->object(), {44, 4});
    }
    prefab->ShowActive(false);
    return prefab;
}

// Glow and active face go together and the inactive face is their opposite, so one face is shown
// at any time.
void SpecialButtonPrefab::ShowActive(bool active) {
    Halvane::Utils::UserInterface::Show(imgActive, active);
    Halvane::Utils::UserInterface::Show(imgGlow, active);
    Halvane::Utils::UserInterface::Show(imgInactive, !active);
}

// Reads the state from the active face itself; before Create has set that face the answer is
// false.
bool SpecialButtonPrefab::IsShownActive() const {
    return imgActive != nullptr && imgActive->object()->activeSelf();
}
