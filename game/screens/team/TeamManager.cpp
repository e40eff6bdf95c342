#include "game/screens/team/TeamManager.h"

#include "engine/ui/Label.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/cards/CardsManager.h"
#include "game/screens/cards/TeamHeroPrefab.h"
#include "game/screens/team/UITeamPanel.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/TextUtils.h"

#include <algorithm>

void GameManager::TeamManager::Init() {
    // Init runs again after every change of a member: the last build's handlers go before the
    // cards are built again and wired.
    AttachEvents(false);
    BuildCards();
    MenuScreenManager::Init();
}

MenuScreenPanel* GameManager::TeamManager::View() const {
    return _customPanels != nullptr ? _customPanels->TeamPanel : nullptr;
}

void GameManager::TeamManager::BuildCards() {
    if (_sessionDataManager == nullptr || _cardsManager == nullptr) {
        return;
    }
    CardSet set;
    set.Container = _customPanels->TeamPanel->Fields.Containers.TeamMembers;
    const std::vector<TeamHeroElement>& members = _sessionDataManager->GetTeamMembers();
    for (std::string_view slot : CustomEnums::TeamMembers::Slots) {
        auto member = std::find_if(members.begin(), members.end(),
                                   [&](const TeamHeroElement& m) { return m.TeamIndex == slot; });
        if (member == members.end()) {
            set.Cards.push_back(CardsManager::GetEmptyTeamSlotCard(slot));
            continue;
        }
        const std::string skinId = _sessionDataManager->GetSelectedSkinId(member->Id);
        const std::string sprite =
            _cardsManager->GetHeroSprite(_sessionDataManager->GetHero(member->Id), member->Id, skinId);
        set.Cards.push_back(CardsManager::GetTeamHeroCardConverted(*member, sprite));
    }
    _cardsManager->InitTeamMembersCardset(std::move(set));
    for (TeamHeroCard* card : _cardsManager->GetTeamMemberHeroesCards()) {
        if (card->TeamHero.Id.empty() && card->Prefab != nullptr) {
            TextUtils::SetText(card->Prefab->LblHeroName, "TeamEmptySlot");
        }
    }
}

void GameManager::TeamManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    ScreenEvents::Attach(attach, _customPanels->TeamPanel->Fields.BtnChangeHero, [this] { OpenBenchForHighlightedSlot(); });
    if (_cardsManager == nullptr) {
        return;
    }
    for (TeamHeroCard* card : _cardsManager->GetTeamMemberHeroesCards()) {
        ScreenEvents::Attach(attach, card->Prefab != nullptr ? card->Prefab->BtnSelectTeamHero : nullptr,
                             [id = card->Id] { _cardsManager->HighlightTeamMemberCard(id); });
    }
}

void GameManager::TeamManager::OpenBenchForHighlightedSlot() {
    TeamHeroCard* card = _cardsManager != nullptr ? _cardsManager->GetHighlightedTeamMemberCard() : nullptr;
    if (card == nullptr) {
        return;
    }
    _customPanels->TeamPanel->OpenHeroesBench(card->TeamHero.TeamIndex);
}

void GameManager::TeamManager::BackToHome() {
    GoBack();
}
