#pragma once
// The card builder the hub holds (GameManager::_cardsManager). It owns the card templates and the
// card sets each screen built last, and it holds the hero-card rules every card screen shares:
// rarity, stars and the experience curve.
//
//   CardSet set{container};
//   set.Cards.push_back(CardsManager::GetCatalogHeroCardConverted(hero, picture, canBuy));
//   _cardsManager->InitCatalogHeroCardSet(std::move(set), CardsManager::HEROES_CARDS);
//   for (Card* card : _cardsManager->GetHeroCards(CardsManager::HEROES_CARDS)) ...
//
// A build first destroys the widgets of that kind it finds in the container (other children
// stay), so building a list again never doubles it. Widgets are named after the hero id ("corvo"),
// member cards after their slot ("TeamMember2"), so scripts and tests find them.

#include "game/screens/cards/Card.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Object;
} // namespace engine

class ScriptableObjectHeroes;

class CardsManager : public engine::Component {
public:
    static constexpr std::int32_t MAX_HERO_LEVEL = 99;
    // The key of the catalog's card set.
    static constexpr std::string_view HEROES_CARDS = "HeroesCards";

    // A builder on `holder` with its templates made; `heroes` is the hero visuals table.
    static CardsManager* AddTo(engine::Object* holder, const ScriptableObjectHeroes* heroes);

    std::unique_ptr<engine::Object> commonHeroCardPrefab;
    std::unique_ptr<engine::Object> uncommonHeroCardPrefab;
    std::unique_ptr<engine::Object> rareHeroCardPrefab;
    std::unique_ptr<engine::Object> epicHeroCardPrefab;
    std::unique_ptr<engine::Object> legendaryHeroCardPrefab;
    std::unique_ptr<engine::Object> teamHeroCardPrefab;
    const ScriptableObjectHeroes* scriptableObjectHeroes = nullptr;

    // ---- hero-card rules -------------------------------------------------------------------------
    // "Common" .. "Legendary"; any other text is common.
    static CardType GetHeroCardType(std::string_view rarity);
    // Hides every star, then shows the first (type + 1) for a hero type; none for other types.
    static void UpdateCardStars(const std::vector<engine::Image*>& imgStars, CardType cardType);
    static std::int32_t GetMinExpHeroLevel(std::int32_t heroLevel);
    static float GetHeroExpPercentage(std::int32_t heroLevel, std::int32_t heroExp);
    // 1 at level 99; otherwise pct / 100 in 0 .. 1.
    static float GetSliderExpValue(std::int32_t heroLevel, float heroExpPercentage);
    // "100%" at level 99; otherwise the percentage rounded to a whole number and "%".
    static std::string GetExpLabel(std::int32_t heroLevel, float heroExpPercentage);
    // The rarity caption of a hero type from the catalog texts; empty for other types.
    static std::string GetCardRarityText(CardType cardType);

    // The picture of a hero in the skin the player chose. A skin the hero does not have (content
    // that dropped it) or one without a picture falls back to the hero's own picture; empty when
    // neither has one (the card keeps its template picture).
    std::string GetHeroSprite(const CatalogHeroElement* hero, std::string_view heroId,
                              std::string_view selectedSkinId) const;

    // ---- catalog ---------------------------------------------------------------------------------
    // `canBuy`: whether the player can pay the hero's price now (the purchase rules' answer).
    static std::unique_ptr<CatalogHeroCard> GetCatalogHeroCardConverted(CatalogHeroElement& heroCatalogElement,
                                                                        std::string heroSprite, bool canBuy);
    // Builds a widget for every hero card of the set into its container; kept as the catalog's set
    // when `cardsType` is HEROES_CARDS.
    void InitCatalogHeroCardSet(CardSet cardSet, std::string_view cardsType);
    void InitCatalogHeroCard(engine::Object* container, CatalogHeroCard& card);
    // The catalog's cards (owned by the set) for HEROES_CARDS; empty for any other key.
    std::vector<CatalogHeroCard*> GetHeroCards(std::string_view cardsType) const;
    CatalogHeroCard* GetCard(std::string_view cardId) const;

    // ---- team and bench --------------------------------------------------------------------------
    static std::unique_ptr<TeamHeroCard> GetTeamHeroCardConverted(const TeamHeroElement& teamHeroElement,
                                                                  std::string heroSprite);
    // The card of a slot nobody holds: named and identified by the slot.
    static std::unique_ptr<TeamHeroCard> GetEmptyTeamSlotCard(std::string_view teamIndex);
    static std::unique_ptr<TeamBenchHeroCard>
    GetTeamBenchHeroCardConverted(const TeamHeroElement& teamHeroElement, std::string heroSprite);
    // Builds the member cards, highlights the first and keeps the set. Every slot has a card (an
    // empty one where nobody stands), so the set is never empty.
    void InitTeamMembersCardset(CardSet teamHeroMembers);
    // Builds the bench cards; a hero that already has a member card is marked and cannot be picked.
    void InitTeamBenchCardset(CardSet teamHeroBench);
    TeamHeroCard* HighlightTeamMemberCard(std::string_view cardId);
    static bool IsTeamMemberCardHighlighted(const TeamHeroPrefab* teamMemberCardPrefab);
    TeamHeroCard* GetHighlightedTeamMemberCard() const;
    std::vector<TeamHeroCard*> GetTeamMemberHeroesCards() const;
    std::vector<TeamBenchHeroCard*> GetTeamBenchHeroesCards() const;

private:
    const engine::Object* HeroCardTemplateFor(CardType cardType) const;
    void InitTeamHeroCard(engine::Object* container, TeamHeroCard& card);
    void InitTeamBenchHeroCard(engine::Object* container, TeamBenchHeroCard& card);

    CardSet heroesCardSet;
    CardSet teamMembersCardSet;
    CardSet teamMembersBenchCardSet;
};
