/*
 * Turns a list of records into rows inside a scroll content. AddTo makes one template per kind of
 * row, and the component owns them from then on. Init clears the rows of the previous build, then
 * picks a build method by each record's type; that method clones the template through Place,
 * stores the row in the record's Prefab and fills the widgets from the record. Data flows one way,
 * from record to row, so a record changed later shows only after another build.
 */
#include "game/screens/lists/ListElementsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/data/records/CustomEnums.h"
#include "game/screens/lists/DailyQuestListElementPrefab.h"
#include "engine/ui/Image.h"
#include "game/screens/lists/LevelListElementPrefab.h"
#include "game/screens/lists/LevelStageListElementPrefab.h"
#include "game/screens/lists/ListItemLeaderboardPosition.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <array>
#include <string>

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Color NORMAL_STAGE = engine::Color::Rgb(0x3E9E57);
constexpr engine::Color NORMAL_STAGE_ALT = engine::Color::Rgb(0x4C79C9);
constexpr engine::Color BOSS_STAGE = engine::Color::Rgb(0xC0392B);
// The picture of a normal stage, by its place in the list: the meadows, then the mountains.
constexpr std::array<const char*, 2> STAGE_PICTURES{"twemoji/1f3de", "twemoji/1f3d4"};
// The same size that BuildTemplate gives ImgBase; change the two together.
constexpr float STAGE_PICTURE_SIZE = 200;
} // namespace

ListElementsManager* ListElementsManager::AddTo(engine::Object* holder,
                                                const ScriptableObjectHeroes* heroes) {
    // The templates must exist before the first Init, since the build methods dereference them
    // unchecked. The heroes table is kept as a plain pointer, not owned, so it has to outlive this
    // component.
    auto* builder = holder->AddComponent<ListElementsManager>();
    builder->levelStageListElementPrefab = LevelStageListElementPrefab::BuildTemplate();
    builder->levelElementPrefab = LevelListElementPrefab::BuildTemplate();
    builder->dailyQuestElementPrefab = DailyQuestListElementPrefab::BuildTemplate();
    builder->leaderboardPositionPrefab = ListItemLeaderboardPosition::BuildTemplate();
    builder->scriptableObjectHeroes = heroes;
    return builder;
}

void ListElementsManager::Init(ListItemSet& listItemSet) {
    engine::Object* container = listItemSet.Container;
    if (container == nullptr) {
        engine::LogWarning("ListElementsManager::Init: no container to build the list into; nothing built");
        return;
    }
    // Clearing comes before the loop, because DestroyRows cannot tell old rows from new ones and
    // would remove those just built.
    DestroyRows(container);
    for (std::size_t i = 0; i < listItemSet.ListElements.size(); ++i) {
        ListItem* element = listItemSet.ListElements[i].get();
        if (element == nullptr) {
            continue;
        }
        // The index counts null entries too: with a null in second place, the third record still
        // has position 2 and is numbered 3.
        const int position = static_cast<int>(i);
        // The casts below are unchecked and rely on Type, which each record's constructor sets to
        // its own kind.
        switch (element->Type) {
        case ListItemType::Stage:
            BuildStageRow(static_cast<LevelStageListElement&>(*element), container, position);
            break;
        case ListItemType::Level:
            BuildLevelRow(static_cast<LevelListElement&>(*element), container, position);
            break;
        case ListItemType::Leaderboard:
            BuildLeaderboardRow(static_cast<LeaderboardListElement&>(*element), container);
            break;
        case ListItemType::DailyQuest:
            BuildDailyQuestRow(static_cast<DailyQuestListElement&>(*element), container, position);
            break;
        }
    }
}

void ListElementsManager::DestroyRows(engine::Object* container) {
    // Walking from the last child to the first keeps the remaining indexes valid even if a child
    // leaves the container during the loop. The test comes before the decrement, so an empty
    // container never enters the loop.
    for (std::size_t i = container->childCount(); i-- > 0;) {
        engine::Object* child = container->GetChild(i);
        if (child != nullptr && child->GetComponent<ListRowPrefab>() != nullptr) {
            // Out of the layout and of every search at once; freed at the end of the frame.
            child->SetActive(false);
            engine::Destroy(child);
        }
    }
}

engine::Object* ListElementsManager::Place(const engine::Object& rowTemplate, engine::Object* container) {
    engine::Object* row = engine::Instantiate(rowTemplate, container);
    // Rows are placed in record order, each one last, so they follow the list and stand after
    // children that are not rows.
    row->SetAsLastSibling();
    row->SetLocalScale({1, 1, 1});
    // Only the depth is replaced; x and y stay as the clone has them.
    engine::Vec3 at = row->localPosition();
    at.z = 1;
    row->SetLocalPosition(at);
    // Switched on last, once the row has its order, scale and depth.
    row->SetActive(true);
    return row;
}

void ListElementsManager::BuildStageRow(LevelStageListElement& element, engine::Object* container,
                                        int position) {
    engine::Object* object = Place(*levelStageListElementPrefab, container);
    object->SetName(element.StageName.empty() ? "Stage" + std::to_string(position + 1) : element.StageName);
    auto* row = object->GetComponent<LevelStageListElementPrefab>();
    element.Prefab = row;
    UI::SetText(row->StageName, element.StageName);
    UI::SetText(row->StageDescription, element.StageDescription);
    // The three pictures lie on the same spot, so hide them first and then show the one for this
    // kind of stage. ImgLocked stays hidden, as a closed stage is marked by the Locked cover
    // instead.
    UI::Show(row->ImgBase, false);
    UI::Show(row->ImgBoss, false);
    UI::Show(row->ImgLocked, false);
    const bool boss = element.StageType == StageType::Boss;
    UI::Show(boss ? row->ImgBoss : row->ImgBase, true);
    if (!boss) {
        // Positions 0, 2, 4 take the first picture and 1, 3, 5 the second, in step with the two
        // card colours below.
        UI::SetImage(row->ImgBase,
                     ViewBuilder::PictureSprite(STAGE_PICTURES[position % STAGE_PICTURES.size()],
                                                {STAGE_PICTURE_SIZE, STAGE_PICTURE_SIZE}));
    }
    // A boss stage still uses up its position: with a boss at position 2, the normal stage at
    // position 3 gets NORMAL_STAGE_ALT, just as it would without the boss.
    row->Decorate(boss                ? BOSS_STAGE
                  : position % 2 == 0 ? NORMAL_STAGE
                                      : NORMAL_STAGE_ALT,
                  !element.StageDescription.empty(), element.IsAvailable);
    UI::Show(row->Locked, !element.IsAvailable);
    UI::Show(row->StageButton, true);
    UI::SetInteractable(row->StageButton, element.IsAvailable);
}

void ListElementsManager::BuildLevelRow(LevelListElement& element, engine::Object* container, int position) {
    const int number = position + 1;
    engine::Object* object = Place(*levelElementPrefab, container);
    object->SetName("Level" + std::to_string(number));
    auto* row = object->GetComponent<LevelListElementPrefab>();
    element.Prefab = row;
    row->PlaceOnPath(number);
    // The first level has no earlier one to be joined to, so it gets no path on its left.
    UI::Show(row->imgPathLeft, number > 1);
    UI::Show(row->imgActive, element.IsAvailable);
    UI::Show(row->lblBase, element.IsAvailable);
    UI::Show(row->imgLocked, !element.IsAvailable);
    UI::Show(row->lblTextLocked, !element.IsAvailable);
    // Only the label shown above gets the number; the other one is hidden.
    UI::SetText(element.IsAvailable ? row->lblBase : row->lblTextLocked, std::to_string(number));
    // These marks stay off whatever the record says, as it carries no data for them here.
    for (engine::Image* hidden : {row->imgCompleted, row->imgFocus, row->imgBossLocked, row->imgBossBase,
                                  row->imgIconStar1, row->imgIconStar2, row->imgIconStar3}) {
        UI::Show(hidden, false);
    }
    // Locked levels open too, to show their enemies.
    UI::SetEnabled(row->btnPlayLevel, true);
    UI::SetText(row->lblName, element.LevelName);
    UI::SetText(row->lblEnemyLevel,
                Global::ApplicationStrings.Game.LevelShort + std::to_string(element.EnemyLevel));
    row->ShowOpen(element.IsAvailable);
}

namespace {

// The quest type's title text, with its goal put in; any other type has no title.
std::string QuestTitle(const std::string& questType, std::int32_t goal) {
    const auto& texts = Global::ApplicationStrings.DailyQuests;
    // Points at the chosen text rather than copying it; null stands for an unknown type and leads
    // to the empty title below.
    const std::string* title = questType == DailyQuestsType::CompleteQuests          ? &texts.CompleteQuests
                               : questType == DailyQuestsType::WinStoryModeMatch     ? &texts.WinStoryModeMatch
                               : questType == DailyQuestsType::EndlessModeTotalScore ? &texts.EndlessModeTotalScore
                               : questType == DailyQuestsType::SpinWheel             ? &texts.SpinWheel
                               : questType == DailyQuestsType::GainCoins             ? &texts.GainCoins
                                                                                     : nullptr;
    return title != nullptr ? Halvane::Utils::String::Format(*title, {Halvane::Utils::String::GetDottedNumber(goal)})
                            : std::string();
}

} // namespace

void ListElementsManager::BuildDailyQuestRow(DailyQuestListElement& element, engine::Object* container,
                                             int position) {
    using Halvane::Utils::String::GetDottedNumber;
    engine::Object* object = Place(*dailyQuestElementPrefab, container);
    // Two quests of the same type get the same object name, so a search by name cannot tell them
    // apart.
    object->SetName(element.QuestType.empty() ? "Quest" + std::to_string(position + 1) : element.QuestType);
    auto* row = object->GetComponent<DailyQuestListElementPrefab>();
    element.Prefab = row;
    UI::SetText(row->LblTitle, QuestTitle(element.QuestType, element.Goal));
    row->SetMissionType(element.QuestType);
    row->ShowProgress(element.IsComplete(), element.IsClaimable());
    UI::SetText(row->lblClaim, Global::ApplicationStrings.DailyQuests.Claim);
    // A goal of zero or less gives 0 and avoids the division. Otherwise the casts keep the
    // fraction: 5 of 20 gives 0.25, where whole numbers would give 0.
    const float progress =
        element.Goal > 0 ? static_cast<float>(element.CurrentProgress) / static_cast<float>(element.Goal) : 0.0f;
    row->SetProgress(progress);
    UI::SetText(row->lblProgressBar, GetDottedNumber(element.CurrentProgress) + "/" + GetDottedNumber(element.Goal));
    UI::Show(row->ImgClaimed, element.Claimed);
    UI::SetText(row->LblSubTitle, Global::ApplicationStrings.DailyQuests.Reward);
    // Only one reward is shown, and gems win: 5 gems with 100 coins shows 5 gems. With neither,
    // the coin picture stands beside a zero.
    const bool gems = element.Gems != 0;
    UI::Show(row->ImgRewardCoins, !gems);
    UI::Show(row->ImgRewardGems, gems);
    UI::SetText(row->LblRewardQty, GetDottedNumber(gems ? element.Gems : element.Coins));
}

void ListElementsManager::BuildLeaderboardRow(LeaderboardListElement& element, engine::Object* container) {
    const LeaderboardUser& user = element.LeaderboardUser;
    engine::Object* object = Place(*leaderboardPositionPrefab, container);
    // Named after the entry's own Position, which counts from 0, and not after its place in this
    // list: Position 3 becomes "Position4".
    object->SetName("Position" + std::to_string(user.Position + 1));
    auto* row = object->GetComponent<ListItemLeaderboardPosition>();
    element.Prefab = row;
    // The backend ranks a player without a score this period after everybody who has one: that
    // is no rank to show, and certainly no medal.
    const bool ranked = user.Score > 0;
    const int p = user.Position;
    // The builder does not know which entry is the player's own, so the highlight starts hidden; a
    // caller can show it through the record's Prefab after Init.
    UI::Show(row->ImgBgMyself, false);
    UI::Show(row->ImgGoldMedal, ranked && p == 0);
    UI::Show(row->ImgSilverMedal, ranked && p == 1);
    UI::Show(row->ImgBronzeMedal, ranked && p == 2);
    UI::SetText(row->LblPosition, ranked ? std::to_string(p + 1) : std::string("-"));
    // The label and the medals share one spot. With a score, positions 0 to 2 show a medal and
    // hide the number, and position 3 shows "4"; without a score, "-" shows at any position.
    UI::Show(row->LblPosition, !ranked || p + 1 > 3);
    UI::SetImage(row->ImgProfile, element.PortraitSprite);
    // White leaves the portrait's own colours unchanged, while an empty sprite makes the image
    // fully transparent.
    if (row->ImgProfile != nullptr) {
        row->ImgProfile->color = element.PortraitSprite.Empty() ? engine::Color::Clear() : engine::Color::White();
    }
    UI::SetText(row->LblPlayerName, user.Name);
    UI::Show(row->LblPlayerName, true);
    UI::SetText(row->LblBestScore, std::to_string(user.Score));
    UI::Show(row->LblBestScore, true);
    UI::Show(row->ImgTrophy, true);
}
