#pragma once
// The view of the hero customize panel, opened over the catalog when a hero card is touched (not
// a state of its own): the hero in its shown skin with arrows through its skins, rarity, level and
// experience, stats, and the buy-hero, level-up, buy-skin and equip buttons with their prices.
// Its back button returns to the catalog, which is then built again. The frame, title and back
// button come from the screen kit (MenuScreenPanel); the controller is
// GameManager::CustomizeManager; this class only fills widgets.

#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "game/data/records/HeroRecords.h"
#include "game/screens/customize/HeroPurchaseRules.h"
#include "game/shell/ui/MenuScreenPanel.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Image;
class Label;
class Object;
class Slider;
} // namespace engine

class UICustomizePanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{.title = "Hero",
                                         .back = MenuScreenBack::ClosePanel,
                                         .plainTopMenu = true};
    static constexpr std::int32_t MAX_HERO_LEVEL = 99;
    // Square pictures inside the round frame (440 across): a hero drawn to the picture's edges keeps
    // its corners within the rim.
    static constexpr engine::Vec2 HERO_PICTURE_SIZE{330, 330};

    struct PublicFields {
        engine::Button* BtnLevelUp = nullptr;
        engine::Button* BtnBuyHero = nullptr;
        engine::Button* BtnBuySkin = nullptr;
        engine::Button* BtnSelectSkin = nullptr;
        engine::Button* BtnBack = nullptr;
        engine::Button* BtnNextSkin = nullptr;
        engine::Button* BtnPrevSkin = nullptr;
    };
    PublicFields Fields;

    UICustomizePanel() : MenuScreenPanel(LOOK) {}

    // Without a hero the panel opens empty; the catalog opens it for a hero (below).
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    // Shows only the top menu and this panel for the hero, then starts the controller.
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher, CatalogHeroElement& hero,
                   const LevelUpVariants& levelUpVariants);
    // Stops the controller, hides the panel and opens the catalog again, built from the session.
    void DisposePanel() override;
    void Back();

    void InitPanelData(const CatalogHeroElement& hero, const LevelUpVariants& levelUpVariants);
    void UpdateHeroInfo(const CatalogHeroElement& hero);
    // `canBuy...` are the purchase rules' answers for the current balances.
    void ShowHeroPurchaseButtons(const CatalogHeroElement& hero, const std::string& showingSkinId,
                                 const LevelUpVariants& levelUpVariants, bool canBuyHero, bool canBuySkin,
                                 bool canBuyLevelUp);
    // An empty picture leaves the one shown.
    void ShowHeroSkinSprite(const engine::Sprite& heroSprite);
    void ShowHeroSkinIdex(std::int32_t currentSkinIndex, std::int32_t skinsNumber);
    void ShowOwnedSkins(std::int32_t ownedSkins, std::int32_t skinsNumber);
    // A line under the buttons telling the player why nothing changed; empty hides it.
    void ShowMessage(const std::string& message);
    static std::string GetRarityText(const std::string& heroRarity);

protected:
    void BuildContent(engine::Object* content) override;
    MenuScreenManager* Controller() const override;

private:
    engine::Label* lblTitle = nullptr;
    engine::Image* imgRarityCommon = nullptr;
    engine::Image* imgRarityUncommon = nullptr;
    engine::Image* imgRarityRare = nullptr;
    engine::Image* imgRarityEpic = nullptr;
    engine::Image* imgRarityLegendary = nullptr;
    engine::Label* lblRarity = nullptr;
    engine::Label* lblHeroName = nullptr;
    engine::Slider* sliderExp = nullptr;
    engine::Image* imgExpFill = nullptr;
    engine::Image* ImgMaxExp = nullptr;
    engine::Image* imgMaxLevel = nullptr;
    engine::Label* lblHeroLevel = nullptr;
    engine::Label* lblCurrentExp = nullptr;
    engine::Button* btnLevelUp = nullptr;
    engine::Label* lblLevelUpPrice = nullptr;
    engine::Label* lblLevelUp = nullptr;
    engine::Label* lblOwnedSkins = nullptr;
    engine::Label* lblSkinIndex = nullptr;
    engine::Image* imgHero = nullptr;
    engine::Button* btnNextSkin = nullptr;
    engine::Button* btnPrevSkin = nullptr;
    engine::Label* lblPrevSkin = nullptr;
    engine::Label* lblNextSkin = nullptr;
    engine::Button* btnSelectSkin = nullptr;
    engine::Label* lblSelectSkin = nullptr;
    engine::Label* lblCurrentSelectedSkin = nullptr;
    engine::Button* btnBuySkin = nullptr;
    engine::Image* imgBuySkinCoin = nullptr;
    engine::Image* imgBuySkinGem = nullptr;
    engine::Label* lblBuySkinPrice = nullptr;
    engine::Label* lblBuySkin = nullptr;
    engine::Button* btnBuyHero = nullptr;
    engine::Image* imgBuyHeroCoin = nullptr;
    engine::Image* imgBuyHeroGem = nullptr;
    engine::Label* lblBuyHeroPrice = nullptr;
    engine::Label* lblBuyHero = nullptr;
    engine::Label* lblStats = nullptr;
    engine::Label* lblHeroAtk = nullptr;
    engine::Label* lblHeroAtkValue = nullptr;
    engine::Label* lblHeroDef = nullptr;
    engine::Label* lblHeroDefValue = nullptr;
    engine::Label* lblHeroHp = nullptr;
    engine::Label* lblHeroHpValue = nullptr;
    engine::Label* lblPurchaseMessage = nullptr;
};
