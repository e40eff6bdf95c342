#include "game/screens/team/TeamBenchManager.h"

#include "game/data/session/SessionDataManager.h"
#include "game/screens/cards/CardsManager.h"
#include "game/screens/cards/HeroCardPrefab.h"
#include "game/screens/team/UITeamBenchPanel.h"
#include "game/screens/team/UITeamPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"

void GameManager::TeamBenchManager::Init(const std::string& teamMemberIndexToChange) {
    AttachEvents(false);
    this->teamMemberIndexToChange = teamMemberIndexToChange;
    if (_sessionDataManager != nullptr && _cardsManager != nullptr) {
        CardSet set;
        set.Container = _customPanels->TeamBenchPanel->Fields.Containers.HeroesBenchContainer;
        for (const TeamHeroElement& hero : _sessionDataManager->GetTeamBench()) {
            const std::string skinId = _sessionDataManager->GetSelectedSkinId(hero.Id);
            const std::string sprite =
                _cardsManager->GetHeroSprite(_sessionDataManager->GetHero(hero.Id), hero.Id, skinId);
            set.Cards.push_back(CardsManager::GetTeamBenchHeroCardConverted(hero, sprite));
        }
        _cardsManager->InitTeamBenchCardset(std::move(set));
    }
    MenuScreenManager::Init();
}

MenuScreenPanel* GameManager::TeamBenchManager::View() const {
    return _customPanels != nullptr ? _customPanels->TeamBenchPanel : nullptr;
}

void GameManager::TeamBenchManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    if (_cardsManager == nullptr) {
        return;
    }
    for (TeamBenchHeroCard* card : _cardsManager->GetTeamBenchHeroesCards()) {
        ScreenEvents::Attach(attach, card->Prefab != nullptr ? card->Prefab->BtnSelectHero : nullptr,
                             [this, id = card->Id] { PutIntoSlot(id); });
    }
}

void GameManager::TeamBenchManager::PutIntoSlot(const std::string& heroId) {
    if (_sessionDataManager == nullptr || _cardsManager == nullptr) {
        return;
    }
    for (TeamBenchHeroCard* card : _cardsManager->GetTeamBenchHeroesCards()) {
        if (card->Id == heroId) {
            _sessionDataManager->UpdateTeamMember(card->TeamHero, teamMemberIndexToChange);
            break;
        }
    }
    _customPanels->TeamPanel->ReloadTeamPanelAfterChange();
    BackToTeamPanel();
}

void GameManager::TeamBenchManager::BackToTeamPanel() {
    GoBack();
}
