#pragma once
// The view of the story mode's level selection, a full screen over the game background (the top
// menu is hidden). Three views replace one another: the stage list, the level map of one stage,
// and the details of one level (its enemy line-up and the start button) over the map.
//
// The lists' rows come from the list builder (ListElementsManager); the enemy cards from the
// five card templates below, one per rarity.

#include "game/screens/levelselection/EnemyLevelDetailElement.h"
#include "game/shell/panels/BaseScreenPanel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class UILevelSelectionPanel : public BaseScreenPanel {
public:
    static constexpr int MAX_HERO_LEVEL = 99;
    // Room above the first row of a list.
    static constexpr float LIST_TOP_PADDING = 30;

    struct Scrolls {
        engine::Object* Stages = nullptr;
        engine::Object* Levels = nullptr;
    };
    struct OtherButtons {
        engine::Button* BtnCloseLevelDetail = nullptr;
        engine::Button* BtnStageBack = nullptr;
        engine::Button* BtnLevelBack = nullptr;
        engine::Button* BtnStartGame = nullptr;
    };
    struct PublicFields {
        Scrolls ScrollContainer;
        OtherButtons Buttons;
    };
    PublicFields Fields;

    void Build() override;
    // Only this panel and the game background; the stage list shown, the map and details hidden.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    // The stage list and hides the level map, or the reverse.
    void ShowStages(bool show);
    void HideLevelDetails();
    void ShowLevelDetails(const std::vector<EnemyLevelDetailElement>& enemies, const std::string& levelName,
                          bool isLevelAvailable);
    // Scrolls the level map so the row at `levelIndex` stands in view (the first rows keep the
    // map at its top).
    void ScrollLevelsTo(int levelIndex);
    // The focus glow on the level map's row at `levelIndex` only.
    void HighlightLevel(int levelIndex);
    // Shows the first 1 to 5 stars for "Common" to "Legendary"; any other rarity shows none.
    static void UpdateCardStars(const std::vector<engine::Image*>& imgStars, std::string_view rarity);

    bool IsShowingLevelDetails() const;
    bool IsShowingLevels() const;

private:
    void BuildStages();
    void BuildLevels();
    void BuildLevelDetails();
    const engine::Object* CardTemplateFor(std::string_view rarity) const;

    engine::Object* stagesContainer = nullptr;
    engine::Object* levelsContainer = nullptr;
    engine::Object* levelDetailsContainer = nullptr;
    engine::Object* stagesScrollContainer = nullptr;
    engine::Object* levelsScrollContainer = nullptr;
    engine::Object* levelDetailsEnemiesContainer = nullptr;
    engine::Object* levelsScroll = nullptr;

    engine::Button* btnStageBack = nullptr;
    engine::Button* btnLevelBack = nullptr;
    engine::Button* btnCloseLevelDetail = nullptr;
    engine::Button* btnStartGame = nullptr;
    engine::Label* lblStartGame = nullptr;
    engine::Button* btnStartGameDisabled = nullptr;
    engine::Label* lblStartGameDisabled = nullptr;
    engine::Label* lblStageSelectionTitle = nullptr;
    engine::Label* lblLevelSelectionTitle = nullptr;
    engine::Label* lblLevelName = nullptr;
    // The ribbon of the details: the level's own name.
    engine::Label* lblLevelTitle = nullptr;

    std::unique_ptr<engine::Object> commonEnemyLevelDetailCardPrefab;
    std::unique_ptr<engine::Object> uncommonEnemyLevelDetailCardPrefab;
    std::unique_ptr<engine::Object> rareEnemyLevelDetailCardPrefab;
    std::unique_ptr<engine::Object> epicEnemyLevelDetailCardPrefab;
    std::unique_ptr<engine::Object> legendaryEnemyLevelDetailCardPrefab;
};
