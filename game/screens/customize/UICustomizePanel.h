#pragma once
// The view of the Customize Hero screen, a panel opened inside its screen (not a state of its own). It shows
// its panel, its title and the buttons that lead on; the screen's own widgets come with the screen.

#include "game/data/records/HeroRecords.h"
#include "game/screens/catalog/LevelUpVariants.h"
#include "game/shell/panels/BaseScreenPanel.h"

namespace engine {
class Button;
} // namespace engine

class UICustomizePanel : public BaseScreenPanel {
public:
    struct PublicFields {
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    // Opened by a catalog card for that hero (the session data's record) and its next level.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher, CatalogHeroElement& hero,
                   const LevelUpVariants& levelUpVariants);
    void DisposePanel() override;

private:
    engine::Button* btnBack = nullptr;
};
