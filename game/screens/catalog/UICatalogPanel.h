#pragma once
// The view of the hero catalog, a full screen under the top menu. The screen kit (MenuScreenPanel)
// gives the frame, the title and the back button; the screen adds a scrolling grid of hero cards
// (built by the card builder). The customize panel opens over it for one hero.

#include "game/data/records/HeroRecords.h"
#include "game/screens/customize/HeroPurchaseRules.h"
#include "game/shell/ui/MenuScreenPanel.h"

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class UICustomizePanel;

class UICatalogPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Heroes", .plainTopMenu = true, .startsMusic = true};
    static constexpr int COLUMNS = 3;

    struct CardsContainer {
        engine::Object* HeroesContainer = nullptr;
    };
    struct PublicFields {
        CardsContainer Containers;
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    UICatalogPanel() : MenuScreenPanel(LOOK) {}

    // The customize panel for the hero (the session data's record) and its next level.
    void OpenCustomizeHero(CatalogHeroElement& hero, const LevelUpVariants& levelUpVariants);

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    engine::Object* HeroesCardsContainer = nullptr;
    engine::Label* lblCatalogTitle = nullptr;
    UICustomizePanel* customizePanel = nullptr;
};
