/*
 * Builds one side's name, portrait and row of hearts, and later changes them in place. Create
 * makes the objects once and keeps pointers to those that change; SetName, SetPortrait and
 * ShowHearts write through these pointers, so Create must have run first. No life count is stored:
 * the pictures' active flags are the state, which ShowHearts sets and ShownHearts counts.
 */
#include "game/battle/screen/HeartsContainerPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace {
constexpr float PORTRAIT = 138;
constexpr float HEART = 54;
constexpr float HEART_STEP = 58;
} // namespace

HeartsContainerPrefab* HeartsContainerPrefab::Create(engine::Object* parent, const std::string& name,
                                                     bool portraitOnRight) {
    engine::Object* root = parent->CreateChild(name);
    engine::SetSize(root, {430, 176});
    auto* hearts = root->AddComponent<HeartsContainerPrefab>();
    // The sign that mirrors the layout: the portrait goes to side * 140, while strip, name and
    // hearts shift the opposite way to leave it room.
    const float side = portraitOnRight ? 1.0f : -1.0f;
    engine::Image* strip = DialogWidgets::AddPanel(root, "strip", {380, 120}, BattleTheme::STRIP, 36);
    DialogWidgets::Place(strip->object(), {-side * 20, -6});
    hearts->imgPortrait =
        DialogWidgets::AddPortrait(root, "imgPortrait", PORTRAIT, BattleTheme::PORTRAIT_RING);
    DialogWidgets::Place(root->Find("imgPortraitFrame"), {side * 140, 0});
    OutlinedLabel* label = BattleEffects::AddOutlinedLabel(root, "lblPlayerName", "", 40, {270, 52});
    label->alignment = portraitOnRight ? engine::TextAlign::Right : engine::TextAlign::Left;
    DialogWidgets::Place(label->object(), {-side * 50, 28});
    hearts->lblPlayerName = label;
    hearts->heartsList = root->CreateChild("heartsList");
    engine::SetSize(hearts->heartsList, {HEART_STEP * HEARTS, HEART});
    DialogWidgets::Place(hearts->heartsList, {-side * 50, -32});
    // With the portrait on the left (side -1) heart 0 lies at -58 * 4 / 2 = -116, next to the
    // portrait, and heart 4 at 116; on the right the signs swap.
    for (int i = 0; i < HEARTS; ++i) {
        // Hearts fill from the portrait outwards.
        const float x = side * (HEART_STEP * (HEARTS - 1) / 2.0f - HEART_STEP * static_cast<float>(i));
        engine::Image* slot =
            ViewBuilder::AddPicture(hearts->heartsList, "heartSlot" + std::to_string(i),
                                    ArtPictures::HEART_EMPTY, {HEART * 0.86f, HEART * 0.86f});
        slot->color = BattleTheme::HEART_SLOT;
        DialogWidgets::Place(slot->object(), {x, 0});
        // A child of its slot, so hiding the full heart leaves the empty one visible.
        engine::Image* full = ViewBuilder::AddPicture(slot->object(), "imgHeartFull" + std::to_string(i),
                                                      ArtPictures::HEART, {HEART, HEART});
        hearts->imgHeartsFull.push_back(full);
    }
    return hearts;
}

void HeartsContainerPrefab::SetName(const std::string& name) {
    Halvane::Utils::UserInterface::SetText(lblPlayerName, name);
}

void HeartsContainerPrefab::SetPortrait(const std::string& reference) {
    DialogWidgets::SetPicture(imgPortrait, reference, {110, 110});
}

// With 3 lives, hearts 0 to 2 pass (3 >= 3) and heart 3 fails (3 >= 4). Zero or less hides all
// five, and more than five simply shows all.
void HeartsContainerPrefab::ShowHearts(int remainingHearts) {
    for (std::size_t i = 0; i < imgHeartsFull.size(); ++i) {
        Halvane::Utils::UserInterface::Show(imgHeartsFull[i], remainingHearts >= static_cast<int>(i) + 1);
    }
}

int HeartsContainerPrefab::ShownHearts() const {
    int shown = 0;
    for (engine::Image* heart : imgHeartsFull) {
        shown += heart->object()->activeSelf() ? 1 : 0;
    }
    return shown;
}
