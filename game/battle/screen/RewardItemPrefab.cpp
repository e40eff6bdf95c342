/*
 * Builds a reward row whose parts all exist from the start; ShowCoins then fills in the texts and
 * chooses which parts are visible. Create makes no such choice, so a new row needs a ShowCoins
 * call before it is presented.
 */
#include "game/battle/screen/RewardItemPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"

RewardItemPrefab* RewardItemPrefab::Create(engine::Object* parent, const std::string& name) {
    engine::Object* root = parent->CreateChild(name);
    engine::SetSize(root, {620, 104});
    auto* item = root->AddComponent<RewardItemPrefab>();
    DialogWidgets::AddPanel(root, "plate", {620, 104}, BattleTheme::DIALOG, 52);
    item->imgBonusBg = DialogWidgets::AddPanel(root, "imgBonusBg", {190, 70}, BattleTheme::BUTTON_GREEN, 35);
    DialogWidgets::Place(item->imgBonusBg->object(), {-190, 0});
    // A child of the tag's background, so its place follows the tag.
    OutlinedLabel* bonus =
        BattleEffects::AddOutlinedLabel(item->imgBonusBg->object(), "lblBonus", "", 38, {170, 60});
    item->lblBonus = bonus;
    item->imgCoin = BattleEffects::AddPicture(root, "imgCoin", ArtPictures::COIN, {84, 84});
    DialogWidgets::Place(item->imgCoin->object(), {236, 0});
    // Coin and gem share one spot at the right end of the row, so just one of them may be shown at
    // a time.
    item->imgGem = BattleEffects::AddPicture(root, "imgGem", ArtPictures::GEM, {84, 84});
    DialogWidgets::Place(item->imgGem->object(), {236, 0});
    OutlinedLabel* reward = BattleEffects::AddOutlinedLabel(root, "lblReward", "", 62, {290, 90});
    reward->color = BattleTheme::GOLD_TEXT;
    reward->alignment = engine::TextAlign::Right;
    DialogWidgets::Place(reward->object(), {24, 0});
    item->lblReward = reward;
    return item;
}

// Sets both icons and both tag parts on each call, so a row can be reused: nothing from an earlier
// amount or bonus stays visible.
void RewardItemPrefab::ShowCoins(std::int64_t coins, const std::string& bonusLabel) {
    using namespace Halvane::Utils::UserInterface;
    SetText(lblReward, Halvane::Utils::String::GetDottedNumber(coins));
    Show(imgCoin, true);
    Show(imgGem, false);
    Show(imgBonusBg, !bonusLabel.empty());
    Show(lblBonus, !bonusLabel.empty());
    SetText(lblBonus, bonusLabel);
}
