#pragma once
// The card records of the card screens. A card set owns its cards; a card refers to the widget
// built for it (none until the set is built) and, for heroes, to the session data's own records.
//
//   CardSet set{container};
//   set.Cards.push_back(CardsManager::GetCatalogHeroCardConverted(hero, picture, canBuy));
//   cardsManager->InitCatalogHeroCardSet(set, CardsManager::HEROES_CARDS);

#include "game/data/records/HeroRecords.h"
#include "game/screens/cards/CardType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
} // namespace engine

class HeroCardPrefab;
class TeamHeroPrefab;

struct Card {
    virtual ~Card() = default;
    ::CardType CardType = ::CardType::CommonHero;
    // For hero cards the hero id.
    std::string Id;
    // The picture shown, by visual-table reference; empty for none (the template's own picture).
    std::string Sprite;
};

struct CatalogHeroCard : Card {
    HeroCardPrefab* Prefab = nullptr;
    // The session data's record, not a copy.
    CatalogHeroElement* Hero = nullptr;
    engine::Button* SelectCardButton = nullptr;
    // Whether the player could pay the price when the card was built; the cards are built again
    // on entering the catalog and after the customize panel closes, so it follows the balances.
    bool CanBuy = true;
    std::int32_t Counting = 1;
    std::int32_t MaxCounting = 1;
};

struct TeamHeroCard : Card {
    TeamHeroPrefab* Prefab = nullptr;
    // The member's record. The team screen also shows a slot nobody holds: its card carries a
    // record with the slot's TeamIndex and no hero id.
    TeamHeroElement TeamHero;
};

struct TeamBenchHeroCard : Card {
    HeroCardPrefab* Prefab = nullptr;
    TeamHeroElement TeamHero;
};

struct CardSet {
    engine::Object* Container = nullptr;
    std::vector<std::unique_ptr<Card>> Cards;
};
