/*
 * Shows the level selection's three parts: the stage list, the level map, and the details of one
 * level laid over the map. InitPanel publishes the widgets through Fields, sets the opening look
 * and starts the controller, which then calls back into the panel to switch lists, fill the enemy
 * cards, scroll and highlight. The panel keeps no record of the current part; the containers'
 * active flags are that state, and the controller reads them to decide what going back means.
 */
#include "game/screens/levelselection/UILevelSelectionPanel.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/records/CustomEnums.h"
#include "game/screens/levelselection/EnemyLevelDetailCardPrefab.h"
#include "game/screens/levelselection/LevelSelectionManager.h"
#include "game/screens/levelselection/PendingScroll.h"
#include "game/screens/lists/LevelListElementPrefab.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <algorithm>
#include <array>

namespace UI = Halvane::Utils::UserInterface;
using Rarity = CustomEnums::HeroRarity;

namespace {
// The same 200 as the picture's size in the card template; a change to one needs the other.
constexpr engine::Vec2 ENEMY_PICTURE{200, 200};
} // namespace

// The controller's Init comes last: it reads the scroll container and the buttons from Fields, so
// these have to be filled by then. The details are hidden and the stages shown on each opening,
// whatever was left open on the last visit.
void UILevelSelectionPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    Fields = {{stagesScrollContainer, levelsScrollContainer},
              {btnCloseLevelDetail, btnStageBack, btnLevelBack, btnStartGame}};
    panelsManager->ShowThesePanelsOnly({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
    const LevelSelectionStrings& texts = Global::ApplicationStrings.LevelSelection;
    UI::SetText(lblLevelSelectionTitle, texts.LevelSelectionTitle);
    UI::SetText(lblStageSelectionTitle, texts.StageSelectionTitle);
    HideLevelDetails();
    ShowStages(true);
    GameManager::LevelSelection()->Init();
}

// The controller takes its listeners off before the panel is hidden.
void UILevelSelectionPanel::DisposePanel() {
    GameManager::LevelSelection()->Dispose();
    HidePanel();
}

// One flag drives both containers, so exactly one of the two is switched on.
void UILevelSelectionPanel::ShowStages(bool show) {
    UI::Show(stagesContainer, show);
    UI::Show(levelsContainer, !show);
}

void UILevelSelectionPanel::HideLevelDetails() {
    UI::Show(levelDetailsContainer, false);
}

// Reads the container's own flag, which does not depend on whether its parents are active.
bool UILevelSelectionPanel::IsShowingLevelDetails() const {
    return levelDetailsContainer != nullptr && levelDetailsContainer->activeSelf();
}

bool UILevelSelectionPanel::IsShowingLevels() const {
    return levelsContainer != nullptr && levelsContainer->activeSelf();
}

// Compares the rarity by its exact text. The table points at the owning pointers, since a
// unique_ptr cannot be copied into it; ownership stays with the panel.
const engine::Object* UILevelSelectionPanel::CardTemplateFor(std::string_view rarity) const {
    const std::pair<std::string_view, const std::unique_ptr<engine::Object>*> templates[] = {
        {Rarity::Common, &commonEnemyLevelDetailCardPrefab},
        {Rarity::Uncommon, &uncommonEnemyLevelDetailCardPrefab},
        {Rarity::Rare, &rareEnemyLevelDetailCardPrefab},
        {Rarity::Epic, &epicEnemyLevelDetailCardPrefab},
        {Rarity::Legendary, &legendaryEnemyLevelDetailCardPrefab},
    };
    for (const auto& [name, card] : templates) {
        if (name == rarity) {
            return card->get();
        }
    }
    // A rarity without a template of its own: the plainest frame, and no stars.
    return commonEnemyLevelDetailCardPrefab.get();
}

// Can be called again while the details are open: the old cards are removed and new ones are made
// for the given enemies. The texts and the start button are set even when there is no container
// for the cards.
void UILevelSelectionPanel::ShowLevelDetails(const std::vector<EnemyLevelDetailElement>& enemies,
                                             const std::string& levelName, bool isLevelAvailable) {
    const LevelSelectionStrings& texts = Global::ApplicationStrings.LevelSelection;
    UI::Show(levelDetailsContainer, true);
    // The real and the disabled button take each other's place and carry the same text, so a
    // closed level looks the same but has no start button to tap.
    UI::Show(btnStartGame, isLevelAvailable);
    UI::Show(lblStartGame, isLevelAvailable);
    UI::Show(btnStartGameDisabled, !isLevelAvailable);
    UI::Show(lblStartGameDisabled, !isLevelAvailable);
    UI::SetText(lblStartGame, texts.StartGame);
    UI::SetText(lblStartGameDisabled, texts.StartGame);
    UI::SetText(lblLevelTitle, levelName);
    UI::Show(lblLevelName, true);
    UI::SetText(lblLevelName, texts.EnemyTeam);
    if (levelDetailsEnemiesContainer == nullptr) {
        return;
    }
    // Runs from the last child to the first, so the indices still to visit stay valid if a child
    // leaves the list. Children without the card component are kept.
    for (std::size_t i = levelDetailsEnemiesContainer->childCount(); i-- > 0;) {
        engine::Object* child = levelDetailsEnemiesContainer->GetChild(i);
        if (child != nullptr && child->GetComponent<EnemyLevelDetailCardPrefab>() != nullptr) {
            // Out of the grid and of every search at once; freed at the end of the frame.
            child->SetActive(false);
            engine::Destroy(child);
        }
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const EnemyLevelDetailElement& enemy = enemies[i];
        const engine::Object* cardTemplate = CardTemplateFor(enemy.Rarity);
        if (cardTemplate == nullptr) {
            continue;
        }
        engine::Object* object = engine::Instantiate(*cardTemplate, levelDetailsEnemiesContainer);
        // Numbered from 1 by the enemy's place in the list, so the first card is "EnemyCard1".
        object->SetName("EnemyCard" + std::to_string(i + 1));
        object->SetLocalScale({1, 1, 1});
        object->SetLocalPosition({0, 0, 1});
        auto* card = object->GetComponent<EnemyLevelDetailCardPrefab>();
        UI::Show(card->LblHeroName, true);
        UI::SetText(card->LblHeroName, enemy.Name);
        UI::Show(card->ImgHero, true);
        if (card->ImgHero != nullptr) {
            // An empty sprite removes the override, which leaves the template's own placeholder
            // picture to be drawn.
            card->ImgHero->overrideSprite = enemy.EnemyImage.empty()
                                                ? engine::Sprite{}
                                                : ViewBuilder::PictureSprite(enemy.EnemyImage, ENEMY_PICTURE);
        }
        UpdateCardStars(card->ImgStarsActive, enemy.Rarity);
        UI::Show(card->ImgMaxLevel, enemy.Level == MAX_HERO_LEVEL);
        UI::SetText(card->LblHeroLevel, std::to_string(enemy.Level));
    }
}

// Only asks for the scroll; PendingScroll carries it out in a later frame, when the rows just
// built have been laid out.
void UILevelSelectionPanel::ScrollLevelsTo(int levelIndex) {
    auto* pending = levelsScroll != nullptr ? levelsScroll->GetComponent<PendingScroll>() : nullptr;
    if (pending == nullptr) {
        return;
    }
    // The row's middle at the middle of the view; the scroll view keeps the offset in range.
    const float rowMiddle =
        LIST_TOP_PADDING + LevelListElementPrefab::HEIGHT * (static_cast<float>(levelIndex) + 0.5f);
    // For example, with no padding, rows 200 tall and a view 1000 tall, row 4 has its middle at
    // 200 * 4.5 = 900 and the offset is 900 - 500 = 400. Row 0 would give 100 - 500 = -400, which
    // is raised to 0.
    pending->ScrollTo(std::max(0.0f, rowMiddle - engine::SizeOf(levelsScroll).y / 2));
}

// Finds the row by counting and not by its id. A single pass sets the focus on the matching row
// and clears it on the others, so no earlier highlight is left behind.
void UILevelSelectionPanel::HighlightLevel(int levelIndex) {
    if (levelsScrollContainer == nullptr) {
        return;
    }
    int position = 0;
    for (std::size_t i = 0; i < levelsScrollContainer->childCount(); ++i) {
        engine::Object* child = levelsScrollContainer->GetChild(i);
        // Rows of an earlier list may still be children while they wait to be freed. Counting them
        // would shift the position and highlight the wrong level.
        auto* row = child != nullptr && child->activeSelf() && !child->isBeingDestroyed()
                        ? child->GetComponent<LevelListElementPrefab>()
                        : nullptr;
        if (row == nullptr) {
            continue;
        }
        UI::Show(row->imgFocus, position == levelIndex);
        ++position;
    }
}

// Hides all the stars first, because a card fresh from its template or one filled before may have
// any of them on.
void UILevelSelectionPanel::UpdateCardStars(const std::vector<engine::Image*>& imgStars,
                                            std::string_view rarity) {
    for (engine::Image* star : imgStars) {
        UI::Show(star, false);
    }
    // The place in this array gives the number of stars: "Rare" is at index 2 and shows 3. A
    // rarity that is not listed shows none.
    constexpr std::array<std::string_view, 5> BY_STARS{Rarity::Common, Rarity::Uncommon, Rarity::Rare,
                                                       Rarity::Epic, Rarity::Legendary};
    std::size_t shown = 0;
    for (std::size_t i = 0; i < BY_STARS.size(); ++i) {
        if (BY_STARS[i] == rarity) {
            shown = i + 1;
        }
    }
    // Bounded by the list as well, so a card with fewer star images than the rarity asks for shows
    // those it has.
    for (std::size_t i = 0; i < shown && i < imgStars.size(); ++i) {
        UI::Show(imgStars[i], true);
    }
}
