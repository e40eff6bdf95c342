#pragma once
// The view of the hero catalog, a full screen under the top menu: the back button and the title
// over a scrolling grid of hero cards (built by the card builder). The customize panel opens over
// it for one hero.

#include "game/data/records/HeroRecords.h"
#include "game/screens/catalog/LevelUpVariants.h"
#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UICustomizePanel;

class UICatalogPanel : public BaseScreenPanel {
public:
    static constexpr int COLUMNS = 3;

    struct CardsContainer {
        engine::Object* HeroesContainer = nullptr;
    };
    struct PublicFields {
        CardsContainer Containers;
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    // Only the top menu and this panel; the title; then the controller.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    // The customize panel for the hero (the session data's record) and its next level.
    void OpenCustomizeHero(CatalogHeroElement& hero, const LevelUpVariants& levelUpVariants);

private:
    engine::Object* HeroesCardsContainer = nullptr;
    engine::Label* lblCatalogTitle = nullptr;
    engine::Button* btnBack = nullptr;
    UICustomizePanel* customizePanel = nullptr;
};
