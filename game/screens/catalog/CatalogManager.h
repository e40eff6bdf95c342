#pragma once
// The controller of the hero catalog, opened and closed by the screen kit (MenuScreenManager),
// which sets the top menu, starts the music and wires the back button. One card per hero of the
// game, bought or not, in catalog order, a price the player cannot pay now greyed on its card (by
// the purchase rules below); touching a card opens the customize panel for that hero,
// and closing the panel runs Init again so the cards show what changed. Its first opening hands
// over to the catalog's tutorial, which opens the catalog again when read.
//
// It also holds the purchase rules the customize panel asks before it calls the backend.

#include "game/data/records/HeroRecords.h"
#include "game/screens/customize/HeroPurchaseRules.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

class GameManager::CatalogManager : public MenuScreenManager {
public:
    // Builds the cards again each time, with exactly one handler per button.
    void Init() override;
    void Dispose() override;

    // Whether the player holds at least the price in the price's currency ("CO" coins, "GE" gems);
    // any other currency cannot be paid.
    bool CanUserBuyHero(const CatalogHeroElement& hero) const;
    bool CanUserBuySkin(const Skin& skin) const;
    // Levels are always paid in coins.
    bool CanUserBuyLevelUp(const LevelUpVariants& levelUpVariants) const;
    // The price of one level from `heroLevel` and the increases that level gives, worked out from
    // the hero's level-1 stats. All 0 for a hero the catalog does not have.
    LevelUpVariants GetLevelUpVariants(std::string_view heroId, std::int32_t heroLevel) const;

    // Opens the customize panel over the catalog for the card's hero; nothing for an unknown card.
    void OpenCustomizeHeroPanel(const std::string& cardId);
    void BackToHome();

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    void BuildCards();

    // The tutorial waiting to open; leaving the catalog within its half second drops it.
    engine::RoutineHandle pendingTutorial;
};
