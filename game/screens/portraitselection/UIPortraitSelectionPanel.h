#pragma once
// The view of the portrait screen (the PortraitSelection state), a full screen under the top
// menu: a large widget with the highlighted portrait, the buy button (price in gems) or the equip
// button or the "equipped" caption, a grid of every portrait of the game, and the back button.
// The frame, title and back button come from the screen kit (MenuScreenPanel); the controller is
// GameManager::PortraitSelectionManager; this class only fills widgets.

#include "game/data/records/PortraitsCatalog.h"
#include "game/screens/portraitselection/PortraitPrefab.h"
#include "game/shell/ui/MenuScreenPanel.h"

#include <string>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class UIPortraitSelectionPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Portraits", .plainTopMenu = true, .startsMusic = true};
    static constexpr float CARD_SIZE = 130;
    static constexpr float CURRENT_SIZE = 280;

    struct CardsContainer {
        engine::Object* Portraits = nullptr;
    };
    struct PublicFields {
        engine::Button* BtnBack = nullptr;
        engine::Button* BtnBuyPortrait = nullptr;
        engine::Button* BtnEquipPortrait = nullptr;
        CardsContainer Containers;
    };
    PublicFields Fields;

    UIPortraitSelectionPanel() : MenuScreenPanel(LOOK) {}

    // The large widget and the buttons for the highlighted portrait; `canBuy` is the purchase
    // rule's answer for the current balances.
    void SetCurrentPortraitAndSelectedButton(const PortraitCatalogElement& portrait, const engine::Sprite& heroSprite,
                                             bool canBuy);
    // A line telling the player why nothing changed; empty hides it.
    void ShowMessage(const std::string& message);

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    engine::Object* panelArea = nullptr;
    engine::Label* lblTitle = nullptr;
    engine::Object* cardsContainerPortraits = nullptr;
    PortraitPrefab portraitCurrent;
    engine::Button* btnEquipPortrait = nullptr;
    engine::Label* lblSelectPortrait = nullptr;
    engine::Label* lblCurrentSelectedPortrait = nullptr;
    engine::Button* btnBuyPortrait = nullptr;
    engine::Image* imgBuyPortraitCoin = nullptr;
    engine::Image* imgBuyPortraitGem = nullptr;
    engine::Label* lblBuyPortraitPrice = nullptr;
    engine::Label* lblBuyPortrait = nullptr;
    engine::Label* lblPortraitMessage = nullptr;
};
