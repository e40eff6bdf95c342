/*
 * Builds the victory dialog once and refills it for each win. Create lays out a story area and an
 * endless area of the same size in one box and leaves the root hidden. ShowStoryMode and
 * ShowEndlessMode both begin with ShowCommon, which sets the shared parts and makes one area
 * visible, and then fill in their own. UpdatePanelAfterBonusRewardClaim changes a panel that is
 * already open.
 */
#include "game/battle/screen/UIGameWonModal.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/art/TimedEffect.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/GameFinishedHeroPrefab.h"
#include "game/battle/screen/ModalButtonsGuard.h"
#include "game/battle/screen/RewardItemPrefab.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace {

constexpr engine::Vec2 BOX{920, 1440};

// The parts of a score row that Create copies into the modal's fields. The plate is left out, as
// no later step needs it.
struct ScoreRow {
    OutlinedLabel* name;
    OutlinedLabel* value;
    engine::Image* icon;
};

// Builds one plate with an icon, a caption and a value; both texts stay blank until
// ShowEndlessMode sets them. The suffix forms the object names: "BestScore" gives rowBestScore,
// imgBestScore, lblBestScore and lblBestScoreValue. Here y places the plate in the area, while the
// other offsets are relative to the plate.
ScoreRow AddScoreRow(engine::Object* area, const std::string& suffix, const char* icon, float y) {
    engine::Image* plate = DialogWidgets::AddPanel(area, "row" + suffix, {720, 130}, BattleTheme::DIALOG, 36);
    DialogWidgets::Place(plate->object(), {0, y});
    engine::Image* picture = BattleEffects::AddPicture(plate->object(), "img" + suffix, icon, {96, 96});
    DialogWidgets::Place(picture->object(), {-290, 0});
    OutlinedLabel* name = BattleEffects::AddOutlinedLabel(plate->object(), "lbl" + suffix, "", 46, {300, 70});
    name->alignment = engine::TextAlign::Left;
    DialogWidgets::Place(name->object(), {-70, 0});
    OutlinedLabel* value =
        BattleEffects::AddOutlinedLabel(plate->object(), "lbl" + suffix + "Value", "", 58, {260, 80});
    // Right alignment lets numbers of different lengths end at the same edge in all three rows.
    value->alignment = engine::TextAlign::Right;
    value->color = BattleTheme::GOLD_TEXT;
    DialogWidgets::Place(value->object(), {200, 0});
    return {name, value, picture};
}

} // namespace

// Expects a parent that is not null and returns the component that sits on the new root. The
// reward, score and button texts are created blank, since the words come from the text table at
// show time.
UIGameWonModal* UIGameWonModal::Create(engine::Object* parent) {
    engine::Object* root = parent->CreateChild("UIGameWonModal");
    auto* modal = root->AddComponent<UIGameWonModal>();
    ViewBuilder::FillWith(root, engine::Color::Rgb(0x05061A, 0xC0));
    OutlinedLabel* title = nullptr;
    engine::Object* box = DialogWidgets::AddDialog(root, BOX, BattleTheme::VICTORY, &title);
    // Moves the parent of the returned box, not the box itself, so anything else under that parent
    // shifts with it.
    DialogWidgets::Place(box->parent(), {0, -90});
    modal->lblTitle = title;
    engine::Image* trophy = BattleEffects::AddPicture(box, "imgTrophy", ArtPictures::TROPHY, {150, 150});
    DialogWidgets::Place(trophy->object(), {0, 545});
    // A looping pulse: the scale rises from 1 to 1.08 halfway through the 1.6 duration and falls
    // back. The first and last keys are equal, so the loop restarts without a jump.
    auto* bob = trophy->object()->AddComponent<TimedEffect>();
    bob->loop = true;
    bob->duration = 1.6f;
    bob->scaleKeys = {1.0f, 1.08f, 1.0f};
    bob->peakAt = 0.5f;
    OutlinedLabel* rewards = BattleEffects::AddOutlinedLabel(box, "lblRewards", "", 52, {700, 70});
    DialogWidgets::Place(rewards->object(), {0, 430});
    modal->lblRewards = rewards;
    modal->rewardItemBase = RewardItemPrefab::Create(box, "rewardItemBase");
    DialogWidgets::Place(modal->rewardItemBase->object(), {0, 335});
    modal->rewardItemBonus = RewardItemPrefab::Create(box, "rewardItemBonus");
    DialogWidgets::Place(modal->rewardItemBonus->object(), {0, 220});

    modal->areaStoryStageClear = box->CreateChild("areaStoryStageClear");
    engine::SetSize(modal->areaStoryStageClear, {760, 520});
    // Four rows, 128 apart, at offsets 90, -38, -166 and -294. Their number also limits how many
    // heroes can be presented, because InitGameFinishedHeroes walks this list and not its input.
    for (int i = 0; i < 4; ++i) {
        auto* row = GameFinishedHeroPrefab::Create(modal->areaStoryStageClear,
                                                   "GameFinishedHero" + std::to_string(i));
        DialogWidgets::Place(row->object(), {0, 90 - 128.0f * static_cast<float>(i)});
        modal->lstGameFinishedHeroPrefab.push_back(row);
    }
    modal->areaEndlessStageClear = box->CreateChild("areaEndlessStageClear");
    engine::SetSize(modal->areaEndlessStageClear, {760, 520});
    OutlinedLabel* score =
        BattleEffects::AddOutlinedLabel(modal->areaEndlessStageClear, "lblScore", "", 52, {700, 70});
    // The headings stand clear above their plates, the plates a little apart.
    DialogWidgets::Place(score->object(), {0, 138});
    modal->lblScore = score;
    const ScoreRow current =
        AddScoreRow(modal->areaEndlessStageClear, "CurrentScore", ArtPictures::TARGET, 40);
    // The plates are 130 high and their offsets 40 and -102 lie 142 apart, which leaves a gap of
    // 12 between them.
    const ScoreRow best = AddScoreRow(modal->areaEndlessStageClear, "BestScore", ArtPictures::STAR, -102);
    OutlinedLabel* rank =
        BattleEffects::AddOutlinedLabel(modal->areaEndlessStageClear, "lblRank", "", 40, {700, 60});
    DialogWidgets::Place(rank->object(), {0, -200});
    modal->lblRank = rank;
    const ScoreRow position =
        AddScoreRow(modal->areaEndlessStageClear, "CurrentRank", ArtPictures::CROWN, -290);
    modal->lblCurrentScore = current.name;
    modal->lblCurrentScoreValue = current.value;
    modal->imgCurrentScore = current.icon;
    modal->lblBestScore = best.name;
    modal->lblBestScoreValue = best.value;
    modal->imgBestScore = best.icon;
    modal->lblCurrentRank = position.name;
    modal->lblCurrentRankValue = position.value;
    modal->imgCurrentRank = position.icon;

    modal->btnClaimRewardAd =
        DialogWidgets::AddButton(box, "btnClaimRewardAd", "", BattleTheme::BUTTON_ORANGE, {700, 140}, 52);
    DialogWidgets::Place(modal->btnClaimRewardAd->object(), {0, -440});
    modal->lblClaimRewardAd = DialogWidgets::CaptionOf(modal->btnClaimRewardAd);
    // The caption moves to the right to make room for the coin picture on the left side of the
    // button.
    DialogWidgets::Place(modal->lblClaimRewardAd->object(), {40, 4});
    engine::Image* coins =
        BattleEffects::AddPicture(modal->btnClaimRewardAd->object(), "imgCoins", ArtPictures::COIN, {80, 80});
    DialogWidgets::Place(coins->object(), {-280, 4});
    modal->btnGameWonHome =
        DialogWidgets::AddButton(box, "btnGameWonHome", "", BattleTheme::BUTTON_BLUE, {380, 130}, 48);
    DialogWidgets::Place(modal->btnGameWonHome->object(), {-205, -610});
    engine::Image* home =
        BattleEffects::AddPicture(modal->btnGameWonHome->object(), "imgHome", "twemoji/1f3e0", {84, 84});
    DialogWidgets::Place(home->object(), {0, 4});
    modal->btnLevelSelection =
        DialogWidgets::AddButton(box, "btnLevelSelection", "", BattleTheme::BUTTON_GREEN, {380, 130}, 48);
    DialogWidgets::Place(modal->btnLevelSelection->object(), {205, -610});
    modal->lblLevelSelection = DialogWidgets::CaptionOf(modal->btnLevelSelection);
    root->SetActive(false);
    return modal;
}

// Puts the panel into its starting state for either mode. The callers fill in their own area after
// this returns.
void UIGameWonModal::ShowCommon(std::int64_t gainedCoins, bool story) {
    using namespace Halvane::Utils::UserInterface;
    const GameStrings& texts = Global::ApplicationStrings.Game;
    SetText(lblTitle, texts.Victory);
    SetText(lblRewards, texts.Rewards);
    Halvane::Utils::UserInterface::Show(areaStoryStageClear, story);
    Halvane::Utils::UserInterface::Show(areaEndlessStageClear, !story);
    rewardItemBase->ShowCoins(gainedCoins, "");
    // An earlier win may have left the bonus line showing and the claim button hidden, so both are
    // reset on each opening, here and a few lines below.
    Halvane::Utils::UserInterface::Show(rewardItemBonus, false);
    // Only the caption follows the mode; what a press does is not changed here.
    SetText(lblLevelSelection, story ? texts.GameWonLevelSelection : texts.GameLostHome);
    Halvane::Utils::UserInterface::Show(btnGameWonHome, true);
    Halvane::Utils::UserInterface::Show(btnClaimRewardAd, true);
    SetText(lblClaimRewardAd, texts.ClaimRewardBonus);
    Halvane::Utils::UserInterface::Show(object(), true);
    // The list names all three buttons of the panel. A button added later has to be listed too, or
    // it would take taps without the delay.
    ModalButtonsGuard::DisableForAMoment(this, {btnGameWonHome, btnLevelSelection, btnClaimRewardAd});
}

// The three lists are read in parallel: entry i of each one describes the same hero.
void UIGameWonModal::ShowStoryMode(std::int64_t gainedCoins, const std::vector<std::string>& heroSprites,
                                   const std::vector<std::string>& heroesNames,
                                   const std::vector<double>& heroesBaseExps) {
    ShowCommon(gainedCoins, true);
    InitGameFinishedHeroes(heroSprites, heroesNames, heroesBaseExps);
}

void UIGameWonModal::ShowEndlessMode(std::int64_t gainedCoins, std::int64_t currentScore,
                                     std::int64_t bestScore, std::int64_t rankingPosition) {
    using namespace Halvane::Utils::UserInterface;
    using Halvane::Utils::String::GetDottedNumber;
    ShowCommon(gainedCoins, false);
    const GameStrings& texts = Global::ApplicationStrings.Game;
    SetText(lblScore, texts.Score);
    SetText(lblCurrentScore, texts.CurrentScore);
    SetText(lblCurrentScoreValue, GetDottedNumber(currentScore));
    SetText(lblBestScore, texts.BestScore);
    SetText(lblBestScoreValue, GetDottedNumber(bestScore));
    SetText(lblRank, texts.Rank);
    SetText(lblCurrentRank, texts.CurrentRank);
    SetText(lblCurrentRankValue, GetDottedNumber(rankingPosition));
    // The area around these rows is already hidden. InitGameFinishedHeroes decides the visibility
    // of each row anew, so hiding them here does not carry over into a later story win.
    for (GameFinishedHeroPrefab* row : lstGameFinishedHeroPrefab) {
        Halvane::Utils::UserInterface::Show(row, false);
    }
}

// The lists may differ in length. A row is shown when at least one list reaches its index, and a
// missing entry becomes an empty text or 0. With two sprites, three names and one experience
// value, rows 0 to 2 are shown, row 2 with an empty sprite name and 0 experience, and row 3 is
// hidden. Entries beyond the last row are ignored.
void UIGameWonModal::InitGameFinishedHeroes(const std::vector<std::string>& heroSprites,
                                            const std::vector<std::string>& heroesNames,
                                            const std::vector<double>& heroesExps) {
    for (std::size_t i = 0; i < lstGameFinishedHeroPrefab.size(); ++i) {
        const bool given = i < heroSprites.size() || i < heroesNames.size() || i < heroesExps.size();
        Halvane::Utils::UserInterface::Show(lstGameFinishedHeroPrefab[i], given);
        if (!given) {
            continue;
        }
        lstGameFinishedHeroPrefab[i]->SetHero(i < heroSprites.size() ? heroSprites[i] : "",
                                              i < heroesNames.size() ? heroesNames[i] : "");
        UpdateHeroExpInfo(static_cast<int>(i), i < heroesExps.size() ? heroesExps[i] : 0.0);
    }
}

// An index without a row is ignored silently, so a caller gets no sign that nothing was updated.
void UIGameWonModal::UpdateHeroExpInfo(int heroIndex, double heroExp) {
    if (heroIndex >= 0 && heroIndex < static_cast<int>(lstGameFinishedHeroPrefab.size())) {
        lstGameFinishedHeroPrefab[heroIndex]->ShowExp(heroExp);
    }
}

// The bonus gets a line of its own: the base reward keeps its amount, and the two are not added
// up. Hiding the claim button keeps the offer from being pressed again until the panel is next
// opened.
void UIGameWonModal::UpdatePanelAfterBonusRewardClaim(std::int64_t bonusCoins) {
    Halvane::Utils::UserInterface::Show(rewardItemBonus, true);
    rewardItemBonus->ShowCoins(bonusCoins, Global::ApplicationStrings.Game.Bonus);
    Halvane::Utils::UserInterface::Show(btnClaimRewardAd, false);
}

// Changes visibility only. Texts and rows keep their last content until the next opening
// overwrites them.
void UIGameWonModal::Hide() {
    Halvane::Utils::UserInterface::Show(object(), false);
}
