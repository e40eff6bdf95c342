/*
 * Runs the catalog screen: Init turns the session's heroes into cards, has the cards manager build
 * and keep them, and lets the base open and wire the screen. A touched card leads by its id back
 * to the kept card and from there to the customize panel. While the tutorial is due, Init opens
 * the screen without building cards and leaves it to the tutorial's callback to enter the catalog
 * state again. The purchase questions go to HeroPurchaseRules with the current session.
 */
#include "game/screens/catalog/CatalogManager.h"

#include "game/data/records/CustomEnums.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/cards/CardsManager.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

using State = GameSpecificGameSceneFSMState;

void GameManager::CatalogManager::Init() {
    // A second Init must not leave an earlier tutorial waiting, or two of them would change the
    // state.
    StopRoutine(pendingTutorial);
    pendingTutorial = {};
    if (_sessionDataManager != nullptr && _tutorial != nullptr && _sessionDataManager->HasToShowCatalogTutorial()) {
        MenuScreenManager::Init();
        pendingTutorial = StartRoutine(_tutorial->SetTutorialToShow(
            TutorialChapterIdEnum::Catalog, [] { _gameState->ChangeState(State::Catalog); }));
        return;
    }
    // Init runs again when the customize panel closes: the last build's handlers go (the base's
    // AttachEvents(false)) before the cards are built again and wired.
    AttachEvents(false);
    // Comes before the base's Init, since AttachEvents can only wire cards the cards manager
    // already holds.
    BuildCards();
    MenuScreenManager::Init();
}

void GameManager::CatalogManager::Dispose() {
    MenuScreenManager::Dispose();
    // Without this the waiting tutorial could still open after the player has left the catalog.
    StopRoutine(pendingTutorial);
    pendingTutorial = {};
}

MenuScreenPanel* GameManager::CatalogManager::View() const {
    return _customPanels != nullptr ? _customPanels->CatalogPanel : nullptr;
}

void GameManager::CatalogManager::BuildCards() {
    if (_sessionDataManager == nullptr || _cardsManager == nullptr) {
        return;
    }
    CardSet set;
    set.Container = _customPanels->CatalogPanel->Fields.Containers.HeroesContainer;
    // A non-const reference, because the converter takes the catalog's own element and not a copy.
    for (CatalogHeroElement& hero : _sessionDataManager->GetHeroesCatalog()) {
        const std::string skinId = _sessionDataManager->GetSelectedSkinId(hero.Id);
        set.Cards.push_back(CardsManager::GetCatalogHeroCardConverted(
            hero, _cardsManager->GetHeroSprite(&hero, hero.Id, skinId), CanUserBuyHero(hero)));
    }
    // The set moves to the cards manager, which keeps it under this key. AttachEvents must read
    // with the same key to find the cards.
    _cardsManager->InitCatalogHeroCardSet(std::move(set), CardsManager::HEROES_CARDS);
}

// Detaching walks the cards currently held, so it has to run before a build replaces them.
void GameManager::CatalogManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    if (_cardsManager == nullptr) {
        return;
    }
    for (CatalogHeroCard* card : _cardsManager->GetHeroCards(CardsManager::HEROES_CARDS)) {
        // The handler copies the id and looks the card up when touched; a captured card pointer
        // would dangle once the set is built again.
        ScreenEvents::Attach(attach, card->SelectCardButton, [this, id = card->Id] { OpenCustomizeHeroPanel(id); });
    }
}

// The customize panel asks the same rules, so a card and the panel never disagree.
bool GameManager::CatalogManager::CanUserBuyHero(const CatalogHeroElement& hero) const {
    // The null check comes first, so without a session the answer is no and the rules are not
    // asked.
    return _sessionDataManager != nullptr && HeroPurchaseRules::CanUserBuyHero(*_sessionDataManager, hero);
}

bool GameManager::CatalogManager::CanUserBuySkin(const Skin& skin) const {
    return _sessionDataManager != nullptr && HeroPurchaseRules::CanUserBuySkin(*_sessionDataManager, skin);
}

bool GameManager::CatalogManager::CanUserBuyLevelUp(const LevelUpVariants& levelUpVariants) const {
    return _sessionDataManager != nullptr &&
           HeroPurchaseRules::CanUserBuyLevelUp(*_sessionDataManager, levelUpVariants);
}

LevelUpVariants GameManager::CatalogManager::GetLevelUpVariants(std::string_view heroId,
                                                                std::int32_t heroLevel) const {
    if (_sessionDataManager == nullptr) {
        return {};
    }
    return HeroPurchaseRules::GetLevelUpVariants(*_sessionDataManager, heroId, heroLevel);
}

void GameManager::CatalogManager::OpenCustomizeHeroPanel(const std::string& cardId) {
    CatalogHeroCard* card = _cardsManager != nullptr ? _cardsManager->GetCard(cardId) : nullptr;
    if (card == nullptr || card->Hero == nullptr) {
        return;
    }
    // The hero's present level goes in, so a hero at level 4 gets the price and gains of the step
    // from 4 to 5.
    _customPanels->CatalogPanel->OpenCustomizeHero(*card->Hero,
                                                   GetLevelUpVariants(card->Hero->Id, card->Hero->Stats->Level));
}

void GameManager::CatalogManager::BackToHome() {
    GoBack();
}
