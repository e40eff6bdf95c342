// CardsManager: the hero-card rules, then the catalog cards, then the team and bench cards.
//
// Sections:
//   - widget helpers
//   - hero-card rules
//   - catalog
//   - team and bench

#include "game/screens/cards/CardsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/rules/ExperienceRules.h"
#include "game/screens/cards/CardLook.h"
#include "game/screens/cards/HeroCardPrefab.h"
#include "game/screens/cards/TeamHeroPrefab.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/text/Global.h"

#include <algorithm>
#include <cmath>

namespace UI = Halvane::Utils::UserInterface;
using Rarity = CustomEnums::HeroRarity;

namespace {

constexpr engine::Color IN_TEAM_TINT = engine::Color::Rgb(0x8C8C8C);

// Out of every layout and search at once; freed at the end of the frame.
template <class Widget> void DestroyWidgets(engine::Object* container) {
    // Removes only the children that carry the given widget, so anything else placed in the
    // container survives a rebuild. A null container is accepted because the Init methods call
    // this before they check for one.
    if (container == nullptr) {
        return;
    }
    // Walks from the last child to the first, so the indexes still to come stay valid even if a
    // child leaves the list on the way.
    for (std::size_t i = container->childCount(); i-- > 0;) {
        engine::Object* child = container->GetChild(i);
        if (child != nullptr && child->GetComponent<Widget>() != nullptr) {
            child->SetActive(false);
            engine::Destroy(child);
        }
    }
}

// Copies a template into the container under the given name. Scale and position are set afresh so
// that the card does not depend on what the copy brought along from the template.
engine::Object* Place(const engine::Object& cardTemplate, engine::Object* container, const std::string& name) {
    engine::Object* object = engine::Instantiate(cardTemplate, container);
    object->SetName(name);
    object->SetLocalScale({1, 1, 1});
    object->SetLocalPosition({0, 0, 1});
    return object;
}

void SetPicture(engine::Image* image, const std::string& sprite, engine::Vec2 size) {
    if (image == nullptr) {
        return;
    }
    // Without a picture the template's own one shows.
    image->overrideSprite = sprite.empty() ? engine::Sprite{} : ViewBuilder::PictureSprite(sprite, size);
}

// Level, crown, experience bar and label, the parts every hero card shows alike.
template <class Prefab> void ShowLevelAndExp(Prefab& card, const Stats& stats) {
    const bool max = stats.Level == CardsManager::MAX_HERO_LEVEL;
    // Worked out once and passed to both the bar and the label, so they describe the same
    // progress: 37.5 gives a slider value of 0.375 and the text "38%".
    const float percentage = CardsManager::GetHeroExpPercentage(stats.Level, stats.Exp);
    UI::SetText(card.LblHeroLevel, std::to_string(stats.Level));
    UI::Show(card.imgMaxLevel, max);
    card.SetExpValue(CardsManager::GetSliderExpValue(stats.Level, percentage));
    UI::SetText(card.LblCurrentExp, CardsManager::GetExpLabel(stats.Level, percentage));
    UI::Show(card.ImgMaxExp, max);
}

} // namespace

// Builds one template per rarity, differing in the colour passed, plus one for team members. They
// stay with the manager and each card is a copy of one of them. The heroes table is read on later
// GetHeroSprite calls; with null every hero picture comes back empty.
CardsManager* CardsManager::AddTo(engine::Object* holder, const ScriptableObjectHeroes* heroes) {
    auto* builder = holder->AddComponent<CardsManager>();
    builder->commonHeroCardPrefab = HeroCardPrefab::BuildTemplate("commonHeroCardPrefab", CardLook::COMMON);
    builder->uncommonHeroCardPrefab = HeroCardPrefab::BuildTemplate("uncommonHeroCardPrefab", CardLook::UNCOMMON);
    builder->rareHeroCardPrefab = HeroCardPrefab::BuildTemplate("rareHeroCardPrefab", CardLook::RARE);
    builder->epicHeroCardPrefab = HeroCardPrefab::BuildTemplate("epicHeroCardPrefab", CardLook::EPIC);
    builder->legendaryHeroCardPrefab = HeroCardPrefab::BuildTemplate("legendaryHeroCardPrefab", CardLook::LEGENDARY);
    builder->teamHeroCardPrefab = TeamHeroPrefab::BuildTemplate("teamHeroCardPrefab");
    builder->scriptableObjectHeroes = heroes;
    return builder;
}

// ---- hero-card rules ---------------------------------------------------------------------------

CardType CardsManager::GetHeroCardType(std::string_view rarity) {
    // The index in the ordered rarity list is cast straight to CardType, so that list must keep
    // the order of the first five enum values: the entry at index 2 becomes RareHero. A sixth
    // rarity would come out as CoinSmall. A rarity not in the list counts as common.
    for (std::size_t i = 0; i < Rarity::Ordered.size(); ++i) {
        if (Rarity::Ordered[i] == rarity) {
            return static_cast<CardType>(i);
        }
    }
    return CardType::CommonHero;
}

void CardsManager::UpdateCardStars(const std::vector<engine::Image*>& imgStars, CardType cardType) {
    // All stars are hidden first, since the images may still show an earlier state; a type that is
    // not a hero then leaves with none.
    for (engine::Image* star : imgStars) {
        UI::Show(star, false);
    }
    if (!IsHeroCardType(cardType)) {
        return;
    }
    // A template with fewer star images than the rarity shows what it has.
    const std::size_t shown = std::min(imgStars.size(), static_cast<std::size_t>(cardType) + 1);
    for (std::size_t i = 0; i < shown; ++i) {
        UI::Show(imgStars[i], true);
    }
}

// Passed on to ExperienceRules, as is the percentage below, so the cards hold no experience table
// of their own.
std::int32_t CardsManager::GetMinExpHeroLevel(std::int32_t heroLevel) {
    return ExperienceRules::GetMinExpHeroLevel(heroLevel);
}

float CardsManager::GetHeroExpPercentage(std::int32_t heroLevel, std::int32_t heroExp) {
    return ExperienceRules::GetHeroExpPercentage(heroLevel, heroExp);
}

float CardsManager::GetSliderExpValue(std::int32_t heroLevel, float heroExpPercentage) {
    // At the top level the bar is full whatever the percentage says, in step with the label in
    // GetExpLabel.
    if (heroLevel == MAX_HERO_LEVEL) {
        return 1.0f;
    }
    // The finite check has to come before the clamp, because std::clamp would let a NaN through. A
    // percentage of 50 gives 0.5, 150 gives 1, and NaN or infinity gives 0.
    return std::isfinite(heroExpPercentage) ? std::clamp(heroExpPercentage / 100.0f, 0.0f, 1.0f) : 0.0f;
}

std::string CardsManager::GetExpLabel(std::int32_t heroLevel, float heroExpPercentage) {
    if (heroLevel == MAX_HERO_LEVEL) {
        return "100%";
    }
    // std::lround has no defined result for NaN or infinity, so those read as 0. Halves round away
    // from zero: 37.5 becomes "38%".
    const long rounded = std::isfinite(heroExpPercentage) ? std::lround(heroExpPercentage) : 0;
    return std::to_string(rounded) + "%";
}

// Reads the texts at each call, so a card shows the wording that was loaded when it was built.
// Types other than heroes give an empty string.
std::string CardsManager::GetCardRarityText(CardType cardType) {
    const CatalogStrings& texts = Global::ApplicationStrings.Catalog;
    switch (cardType) {
    case CardType::CommonHero:
        return texts.Common;
    case CardType::UncommonHero:
        return texts.Uncommon;
    case CardType::RareHero:
        return texts.Rare;
    case CardType::EpicHero:
        return texts.Epic;
    case CardType::LegendaryHero:
        return texts.Legendary;
    default:
        return {};
    }
}

// Tries the selected skin's picture, then the hero's own, and ends with an empty string, which
// SetPicture turns into the template's picture.
std::string CardsManager::GetHeroSprite(const CatalogHeroElement* hero, std::string_view heroId,
                                        std::string_view selectedSkinId) const {
    if (scriptableObjectHeroes == nullptr) {
        return {};
    }
    // A skin counts only if it is among the hero's own, so a selection left over from another hero
    // falls back to this hero's picture. With no hero record there is nothing to check against and
    // the skin id is looked up as it is.
    const bool heroHasSkin =
        hero == nullptr || std::any_of(hero->Skins.begin(), hero->Skins.end(),
                                       [&](const Skin& skin) { return skin.Id == selectedSkinId; });
    if (heroHasSkin) {
        if (const std::string* picture = scriptableObjectHeroes->GetSprite(selectedSkinId)) {
            return *picture;
        }
    }
    const std::string* own = scriptableObjectHeroes->GetSprite(heroId);
    return own != nullptr ? *own : std::string();
}

// The pointer stays owned by the manager. Any type that is not a hero would get the common
// template, which is why the catalog and bench loops check IsHeroCardType first.
const engine::Object* CardsManager::HeroCardTemplateFor(CardType cardType) const {
    switch (cardType) {
    case CardType::UncommonHero:
        return uncommonHeroCardPrefab.get();
    case CardType::RareHero:
        return rareHeroCardPrefab.get();
    case CardType::EpicHero:
        return epicHeroCardPrefab.get();
    case CardType::LegendaryHero:
        return legendaryHeroCardPrefab.get();
    default:
        return commonHeroCardPrefab.get();
    }
}

// ---- catalog -----------------------------------------------------------------------------------

std::unique_ptr<CatalogHeroCard> CardsManager::GetCatalogHeroCardConverted(CatalogHeroElement& heroCatalogElement,
                                                                           std::string heroSprite, bool canBuy) {
    // The card keeps the address of the catalog element, so the element must outlive the card and
    // must not move in memory. Its Settings must be set, as the rarity is read from them.
    auto card = std::make_unique<CatalogHeroCard>();
    card->Id = heroCatalogElement.Id;
    card->CardType = GetHeroCardType(heroCatalogElement.Settings->Rarity);
    card->Hero = &heroCatalogElement;
    card->Counting = 1;
    card->MaxCounting = 1;
    card->Sprite = std::move(heroSprite);
    card->CanBuy = canBuy;
    return card;
}

// The set comes in by value and owns its cards, so after the call the cards belong to the manager
// or are gone. Old widgets are removed first, otherwise a rebuild would show each hero twice.
void CardsManager::InitCatalogHeroCardSet(CardSet cardSet, std::string_view cardsType) {
    DestroyWidgets<HeroCardPrefab>(cardSet.Container);
    if (cardSet.Container != nullptr) {
        for (auto& card : cardSet.Cards) {
            auto* heroCard = dynamic_cast<CatalogHeroCard*>(card.get());
            if (heroCard != nullptr && IsHeroCardType(heroCard->CardType)) {
                InitCatalogHeroCard(cardSet.Container, *heroCard);
            }
        }
    } else {
        engine::LogWarning("CardsManager: no container to build the hero cards into; nothing built");
    }
    if (cardsType == HEROES_CARDS) {
        // Replaces the earlier set and frees its cards, so pointers obtained from GetHeroCards or
        // GetCard before this are no longer valid. The set is stored even without a container; its
        // cards then have no Prefab. For another cardsType the records are freed on return while
        // the widgets built from them stay in the container.
        heroesCardSet = std::move(cardSet);
    }
}

void CardsManager::InitCatalogHeroCard(engine::Object* container, CatalogHeroCard& card) {
    const engine::Object* cardTemplate = HeroCardTemplateFor(card.CardType);
    // A card skipped here keeps a null Prefab and SelectCardButton but remains in the set, so code
    // walking the cards has to check them.
    if (cardTemplate == nullptr || card.Hero == nullptr) {
        return;
    }
    auto* prefab = Place(*cardTemplate, container, card.Id)->GetComponent<HeroCardPrefab>();
    card.Prefab = prefab;
    card.SelectCardButton = prefab->BtnSelectHero;
    const CatalogHeroElement& hero = *card.Hero;
    // Owning the hero decides which half of the card shows: level, experience bar and its label
    // when bought, lock, unlock text and price when not.
    const bool bought = hero.IsBought;

    SetPicture(prefab->ImgHero, card.Sprite, HeroCardPrefab::PICTURE);
    ShowLevelAndExp(*prefab, *hero.Stats);
    UI::SetInteractable(prefab->BtnSelectHero, true);
    UI::SetEnabled(prefab->BtnSelectHero, true);
    UI::SetText(prefab->LblHeroName, hero.Name);
    UI::Show(prefab->SliderExp, bought);
    UI::Show(prefab->imgLevel, bought);
    // A lone "0%" beside the lock would read as a fault: the label goes with the bar.
    UI::Show(prefab->LblCurrentExp, bought);
    UpdateCardStars(prefab->ImgStarsActive, card.CardType);
    UI::Show(prefab->imgAlreadyInTeam, false);
    UI::Show(prefab->imgLocked, !bought);
    UI::Show(prefab->lblUnlock, !bought);
    UI::SetText(prefab->lblUnlock, Global::ApplicationStrings.Catalog.Unlock);

    // A currency that is neither of the two leaves both icons hidden. The icons are set for bought
    // heroes as well, whose price pill was hidden just above.
    const bool coins = hero.Currency == CustomEnums::Currency::Coins;
    const bool gems = hero.Currency == CustomEnums::Currency::Gems;
    UI::Show(prefab->imgPrice, !bought);
    UI::Show(prefab->imgPriceCoin, coins);
    UI::Show(prefab->imgPriceGem, gems);
    UI::SetText(prefab->lblPrice, Halvane::Utils::String::GetDottedNumber(hero.Price));
    // Greyed, yet the card stays touchable: the customize panel is where one looks at a hero.
    CardLook::ShowPriceAffordable(prefab->imgPrice, prefab->lblPrice, card.CanBuy);
}

// Hands out plain pointers into the stored set, in the order the cards were added; they hold until
// the next InitCatalogHeroCardSet for HEROES_CARDS. Any other type gives an empty list.
std::vector<CatalogHeroCard*> CardsManager::GetHeroCards(std::string_view cardsType) const {
    std::vector<CatalogHeroCard*> cards;
    if (cardsType != HEROES_CARDS) {
        return cards;
    }
    for (const auto& card : heroesCardSet.Cards) {
        if (auto* heroCard = dynamic_cast<CatalogHeroCard*>(card.get())) {
            cards.push_back(heroCard);
        }
    }
    return cards;
}

// Searches the stored catalog cards and returns the first with this id, or null when there is
// none, as before the first catalog build.
CatalogHeroCard* CardsManager::GetCard(std::string_view cardId) const {
    for (CatalogHeroCard* card : GetHeroCards(HEROES_CARDS)) {
        if (card->Id == cardId) {
            return card;
        }
    }
    return nullptr;
}

// ---- team and bench ----------------------------------------------------------------------------

std::unique_ptr<TeamHeroCard> CardsManager::GetTeamHeroCardConverted(const TeamHeroElement& teamHeroElement,
                                                                     std::string heroSprite) {
    auto card = std::make_unique<TeamHeroCard>();
    card->Id = teamHeroElement.Id;
    card->CardType = GetHeroCardType(teamHeroElement.Settings->Rarity);
    // The member record is copied into the card, so unlike a catalog card it does not point back
    // at the element passed in.
    card->TeamHero = teamHeroElement;
    card->Sprite = std::move(heroSprite);
    return card;
}

// Uses the slot name as card id, so that HighlightTeamMemberCard can find an empty slot as well.
// TeamHero.Id stays empty, which is what marks the slot as free, and CardType keeps its CommonHero
// default, so it says nothing about such a card.
std::unique_ptr<TeamHeroCard> CardsManager::GetEmptyTeamSlotCard(std::string_view teamIndex) {
    auto card = std::make_unique<TeamHeroCard>();
    card->Id = std::string(teamIndex);
    card->TeamHero.TeamIndex = std::string(teamIndex);
    return card;
}

std::unique_ptr<TeamBenchHeroCard>
CardsManager::GetTeamBenchHeroCardConverted(const TeamHeroElement& teamHeroElement, std::string heroSprite) {
    // Fills the same fields as a team member's card but as its own type, since the bench is drawn
    // with the catalog's HeroCardPrefab and kept in a separate set.
    auto card = std::make_unique<TeamBenchHeroCard>();
    card->Id = teamHeroElement.Id;
    card->CardType = GetHeroCardType(teamHeroElement.Settings->Rarity);
    card->TeamHero = teamHeroElement;
    card->Sprite = std::move(heroSprite);
    return card;
}

void CardsManager::InitTeamMembersCardset(CardSet teamHeroMembers) {
    DestroyWidgets<TeamHeroPrefab>(teamHeroMembers.Container);
    if (teamHeroMembers.Container != nullptr) {
        for (auto& card : teamHeroMembers.Cards) {
            if (auto* member = dynamic_cast<TeamHeroCard*>(card.get())) {
                InitTeamHeroCard(teamHeroMembers.Container, *member);
            }
        }
    }
    // Must come before the highlight below, because GetTeamMemberHeroesCards and
    // HighlightTeamMemberCard read the stored set. Moving the set leaves the card objects where
    // they are, so their Prefab pointers remain right.
    teamMembersCardSet = std::move(teamHeroMembers);
    const std::vector<TeamHeroCard*> members = GetTeamMemberHeroesCards();
    if (!members.empty()) {
        // A fresh team starts with its first card selected; a set without cards simply has no
        // selection.
        HighlightTeamMemberCard(members.front()->Id);
    }
}

void CardsManager::InitTeamHeroCard(engine::Object* container, TeamHeroCard& card) {
    if (teamHeroCardPrefab == nullptr) {
        return;
    }
    // The slot name is preferred, so the object for a slot is called the same whichever hero holds
    // it; a record without a slot falls back to the card id.
    const std::string name = card.TeamHero.TeamIndex.empty() ? card.Id : card.TeamHero.TeamIndex;
    auto* prefab = Place(*teamHeroCardPrefab, container, name)->GetComponent<TeamHeroPrefab>();
    card.Prefab = prefab;
    // Tested on the hero record and not on card.Id, which holds the slot name for a free slot.
    const bool empty = card.TeamHero.Id.empty();

    UI::Show(prefab->ImgSelected, false);
    UI::SetInteractable(prefab->BtnSelectTeamHero, true);
    UI::SetEnabled(prefab->BtnSelectTeamHero, true);
    const std::vector<engine::Image*> badges = prefab->RarityBadges();
    for (std::size_t i = 0; i < badges.size(); ++i) {
        // The badges must come in CardType order: for EpicHero (3) only the fourth is shown. A
        // free slot shows none, although its type reads CommonHero.
        UI::Show(badges[i], !empty && static_cast<std::size_t>(card.CardType) == i);
    }
    UI::Show(prefab->LblRarity, !empty);
    UI::Show(prefab->imgLevel, !empty);
    UI::Show(prefab->SliderExp, !empty);
    UI::Show(prefab->LblCurrentExp, !empty);
    if (empty) {
        // A slot nobody holds: a plus in the window, the caption set by the team screen.
        SetPicture(prefab->ImgHero, CardLook::EMPTY_SLOT, TeamHeroPrefab::PICTURE);
        // Portrait stands in as a type that is not a hero, which hides all stars; the card's own
        // default type would leave one showing.
        UpdateCardStars(prefab->ImgStarsActive, CardType::Portrait);
        UI::Show(prefab->ImgMaxExp, false);
        UI::SetText(prefab->LblHeroName, "");
        // Leaves before the code below follows TeamHero.Stats, which GetEmptyTeamSlotCard does not
        // set.
        return;
    }
    SetPicture(prefab->ImgHero, card.Sprite, TeamHeroPrefab::PICTURE);
    ShowLevelAndExp(*prefab, *card.TeamHero.Stats);
    UI::SetText(prefab->LblRarity, GetCardRarityText(card.CardType));
    UI::SetText(prefab->LblHeroName, card.TeamHero.Name);
    UpdateCardStars(prefab->ImgStarsActive, card.CardType);
}

// Call this after InitTeamMembersCardset: each bench card looks up the stored team to decide
// whether it is marked, so building the bench first would mark it by the previous team. When the
// team changes, the bench has to be built again for the marks to follow.
void CardsManager::InitTeamBenchCardset(CardSet teamHeroBench) {
    DestroyWidgets<HeroCardPrefab>(teamHeroBench.Container);
    if (teamHeroBench.Container != nullptr) {
        for (auto& card : teamHeroBench.Cards) {
            auto* benchCard = dynamic_cast<TeamBenchHeroCard*>(card.get());
            if (benchCard != nullptr && IsHeroCardType(benchCard->CardType)) {
                InitTeamBenchHeroCard(teamHeroBench.Container, *benchCard);
            }
        }
    }
    teamMembersBenchCardSet = std::move(teamHeroBench);
}

void CardsManager::InitTeamBenchHeroCard(engine::Object* container, TeamBenchHeroCard& card) {
    const engine::Object* cardTemplate = HeroCardTemplateFor(card.CardType);
    if (cardTemplate == nullptr) {
        return;
    }
    auto* prefab = Place(*cardTemplate, container, card.Id)->GetComponent<HeroCardPrefab>();
    card.Prefab = prefab;
    SetPicture(prefab->ImgHero, card.Sprite, HeroCardPrefab::PICTURE);
    ShowLevelAndExp(*prefab, *card.TeamHero.Stats);
    UI::SetText(prefab->LblHeroName, card.TeamHero.Name);
    // The bench reuses the catalog template, so the parts for heroes still to be bought are
    // switched off and the level parts switched on for each copy.
    UI::Show(prefab->SliderExp, true);
    UI::Show(prefab->LblCurrentExp, true);
    UpdateCardStars(prefab->ImgStarsActive, card.CardType);
    UI::Show(prefab->imgLevel, true);
    UI::Show(prefab->imgLocked, false);
    UI::Show(prefab->lblUnlock, false);
    UI::Show(prefab->imgPrice, false);

    const std::vector<TeamHeroCard*> members = GetTeamMemberHeroesCards();
    // Compares the hero id in the member's record. A free slot has an empty one there, so it does
    // not match a hero on the bench.
    const bool inTeam = std::any_of(members.begin(), members.end(),
                                    [&](const TeamHeroCard* member) { return member->TeamHero.Id == card.Id; });
    UI::Show(prefab->imgAlreadyInTeam, inTeam);
    // A hero already in the team cannot be pressed, which keeps the player from putting the same
    // hero into a second slot from the bench.
    UI::SetInteractable(prefab->BtnSelectHero, !inTeam);
    // Greyed beside the mark, so the heroes that can be picked stand out.
    if (inTeam && prefab->ImgHero != nullptr) {
        prefab->ImgHero->color = IN_TEAM_TINT;
    }
}

// Keeps at most one team card selected: the first loop clears every mark, the second sets it on
// the first card with this id. An unknown id therefore leaves no selection and returns null. A
// card without a widget is still returned, though nothing can be drawn for it.
TeamHeroCard* CardsManager::HighlightTeamMemberCard(std::string_view cardId) {
    TeamHeroCard* found = nullptr;
    for (TeamHeroCard* card : GetTeamMemberHeroesCards()) {
        if (card->Prefab != nullptr) {
            UI::Show(card->Prefab->ImgSelected, false);
        }
    }
    for (TeamHeroCard* card : GetTeamMemberHeroesCards()) {
        if (card->Id == cardId) {
            found = card;
            if (card->Prefab != nullptr) {
                UI::Show(card->Prefab->ImgSelected, true);
            }
            break;
        }
    }
    return found;
}

// The selection is stored nowhere else: the active flag of the ImgSelected image is the state
// itself, so code that shows or hides that image changes what counts as selected.
bool CardsManager::IsTeamMemberCardHighlighted(const TeamHeroPrefab* teamMemberCardPrefab) {
    return teamMemberCardPrefab != nullptr && teamMemberCardPrefab->ImgSelected != nullptr &&
           teamMemberCardPrefab->ImgSelected->activeSelf();
}

// Returning the first hit is enough because HighlightTeamMemberCard leaves no more than one mark.
// Null means that nothing is selected or that no team has been built.
TeamHeroCard* CardsManager::GetHighlightedTeamMemberCard() const {
    for (TeamHeroCard* card : GetTeamMemberHeroesCards()) {
        if (IsTeamMemberCardHighlighted(card->Prefab)) {
            return card;
        }
    }
    return nullptr;
}

// Gives the stored team cards in the order they were added, free slots included. The pointers are
// not owned by the caller and end with the next InitTeamMembersCardset.
std::vector<TeamHeroCard*> CardsManager::GetTeamMemberHeroesCards() const {
    std::vector<TeamHeroCard*> cards;
    for (const auto& card : teamMembersCardSet.Cards) {
        if (auto* member = dynamic_cast<TeamHeroCard*>(card.get())) {
            cards.push_back(member);
        }
    }
    return cards;
}

// Works like the team list above for the bench set, so its pointers last until the next
// InitTeamBenchCardset. Cards that were skipped while building are listed too, with a null Prefab.
std::vector<TeamBenchHeroCard*> CardsManager::GetTeamBenchHeroesCards() const {
    std::vector<TeamBenchHeroCard*> cards;
    for (const auto& card : teamMembersBenchCardSet.Cards) {
        if (auto* bench = dynamic_cast<TeamBenchHeroCard*>(card.get())) {
            cards.push_back(bench);
        }
    }
    return cards;
}
