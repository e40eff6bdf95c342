#include "game/screens/portraitselection/PortraitSelectionManager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/data/records/BaseEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/customize/HeroPictures.h"
#include "game/screens/customize/HeroPurchaseRules.h"
#include "game/screens/customize/PurchaseCall.h"
#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/Global.h"

#include <algorithm>

using Halvane::ExecuteCloudScriptResult;

namespace {

constexpr const char* HEROES_CATALOG = "HeroesCatalog";

UIPortraitSelectionPanel* Panel() {
    return GameManager::_customPanels != nullptr ? GameManager::_customPanels->PortraitSelectionPanel : nullptr;
}

PortraitCatalogElement* FindPortrait(const std::string& portraitId) {
    if (GameManager::_sessionDataManager == nullptr) {
        return nullptr;
    }
    auto& portraits = GameManager::_sessionDataManager->GetPortraitsCatalog();
    auto found = std::find_if(portraits.begin(), portraits.end(),
                              [&](const PortraitCatalogElement& portrait) { return portrait.Id == portraitId; });
    return found == portraits.end() ? nullptr : &*found;
}

engine::Sprite PortraitPicture(const PortraitCatalogElement& portrait, float size) {
    // The portrait record names its hero: no guessing from the skin's name.
    return HeroPictures::SkinOrHero(portrait.Id, portrait.HeroId, {size * 0.76f, size * 0.76f});
}

} // namespace

void GameManager::PortraitSelectionManager::Init() {
    ++visit;
    // The cards first: the kit's opening wires the handlers of the buttons there are.
    LoadPortraits();
    MenuScreenManager::Init();
    const std::string equipped = _sessionDataManager != nullptr ? _sessionDataManager->GetSelectedPortraitId() : "";
    const bool known = std::any_of(cards.begin(), cards.end(), [&](const PortraitCard& card) { return card.Id == equipped; });
    if (known) {
        SelectCard(equipped);
    } else if (!cards.empty()) {
        SelectCard(cards.front().Id);
    }
}

void GameManager::PortraitSelectionManager::Dispose() {
    ++visit;
    MenuScreenManager::Dispose();
}

MenuScreenPanel* GameManager::PortraitSelectionManager::View() const {
    return Panel();
}

void GameManager::PortraitSelectionManager::LoadPortraits() {
    UIPortraitSelectionPanel* view = Panel();
    if (view == nullptr || view->Fields.Containers.Portraits == nullptr || _sessionDataManager == nullptr) {
        return;
    }
    engine::Object* container = view->Fields.Containers.Portraits;
    // Last to first; hidden at once, so the grid lays out only the new cards this frame.
    for (std::size_t i = container->childCount(); i-- > 0;) {
        engine::Object* child = container->GetChild(i);
        child->SetActive(false);
        engine::Destroy(child);
    }
    cards.clear();
    for (const auto& portrait : _sessionDataManager->GetPortraitsCatalog()) {
        PortraitCard card{portrait.Id, PortraitPrefab::Build(container, "Portrait_" + portrait.Id,
                                                             UIPortraitSelectionPanel::CARD_SIZE)};
        card.Prefab.SetPicture(PortraitPicture(portrait, UIPortraitSelectionPanel::CARD_SIZE));
        card.Prefab.SetOwned(portrait.IsBought);
        card.Prefab.SetHighlighted(false);
        cards.push_back(std::move(card));
    }
}

void GameManager::PortraitSelectionManager::SelectCard(const std::string& portraitId) {
    highlightedId = portraitId;
    for (auto& card : cards) {
        card.Prefab.SetHighlighted(card.Id == portraitId);
    }
    if (UIPortraitSelectionPanel* view = Panel()) {
        view->ShowMessage("");
    }
    ShowHighlighted();
}

PortraitCatalogElement* GameManager::PortraitSelectionManager::Highlighted() {
    return highlightedId.empty() ? nullptr : FindPortrait(highlightedId);
}

void GameManager::PortraitSelectionManager::ShowHighlighted() {
    const PortraitCatalogElement* portrait = Highlighted();
    UIPortraitSelectionPanel* view = Panel();
    if (portrait == nullptr || view == nullptr) {
        return;
    }
    view->SetCurrentPortraitAndSelectedButton(*portrait, PortraitPicture(*portrait, UIPortraitSelectionPanel::CURRENT_SIZE),
                                              CanUserBuyPortrait(*portrait));
    for (auto& card : cards) {
        if (const PortraitCatalogElement* record = FindPortrait(card.Id)) {
            card.Prefab.SetOwned(record->IsBought);
        }
    }
}

bool GameManager::PortraitSelectionManager::CanUserBuyPortrait(const PortraitCatalogElement& portrait) {
    return _sessionDataManager != nullptr &&
           HeroPurchaseRules::CanAfford(*_sessionDataManager, portrait.Currency, portrait.Price);
}

void GameManager::PortraitSelectionManager::UnEquipAllPortraits() {
    if (_sessionDataManager == nullptr) {
        return;
    }
    for (auto& portrait : _sessionDataManager->GetPortraitsCatalog()) {
        portrait.IsEquipped = false;
    }
}

void GameManager::PortraitSelectionManager::TellNothingChanged(bool equip) {
    if (UIPortraitSelectionPanel* view = Panel()) {
        const auto& texts = Global::ApplicationStrings.PortraitSelection;
        view->ShowMessage(equip ? texts.EquipFailed : texts.PurchaseFailed);
    }
}

void GameManager::PortraitSelectionManager::Send(engine::Button* button, bool& inFlight, const std::string& function,
                                                 nlohmann::json arguments,
                                                 std::function<bool(const ExecuteCloudScriptResult&)> apply, bool equip) {
    if (UIPortraitSelectionPanel* view = Panel(); view != nullptr && !inFlight) {
        view->ShowMessage("");
    }
    const std::uint64_t sentIn = visit;
    PurchaseCall::Send(button, inFlight, function, std::move(arguments), std::move(apply), [this, sentIn, equip](bool granted) {
        if (_topMenu != nullptr) {
            _topMenu->UpdateUserCurrencies();
            _topMenu->SetProfileInfo();
        }
        if (sentIn != visit) {
            return;
        }
        ShowHighlighted();
        if (!granted) {
            TellNothingChanged(equip);
        }
    });
}

void GameManager::PortraitSelectionManager::BuyPortrait() {
    const PortraitCatalogElement* portrait = Highlighted();
    UIPortraitSelectionPanel* view = Panel();
    if (portrait == nullptr || portrait->IsBought || !CanUserBuyPortrait(*portrait)) {
        return;
    }
    const std::string portraitId = portrait->Id;
    Send(view != nullptr ? view->Fields.BtnBuyPortrait : nullptr, buying, "buyPortrait",
         {{"CatalogVersion", HEROES_CATALOG}, {"CharacterName", portrait->HeroId}, {"PortraitKey", portraitId}},
         [this, portraitId](const ExecuteCloudScriptResult& result) {
             CloudResultReader reader(result);
             const std::int32_t paid = reader.ReadInt("Paid");
             const std::string currency = reader.ReadText("Currency");
             if (paid <= 0 || FindPortrait(portraitId) == nullptr) {
                 return false;
             }
             if (currency == BaseEnums::Currency::Coins) {
                 _sessionDataManager->RemoveCoins(paid);
             } else {
                 _sessionDataManager->RemoveGems(paid);
             }
             // The backend equips what it sells.
             UnEquipAllPortraits();
             _sessionDataManager->BuyPortrait(portraitId);
             _sessionDataManager->SetSelectedPortraitId(portraitId);
             return true;
         },
         false);
}

void GameManager::PortraitSelectionManager::EquipPortrait() {
    const PortraitCatalogElement* portrait = Highlighted();
    UIPortraitSelectionPanel* view = Panel();
    if (portrait == nullptr || !portrait->IsBought) {
        return;
    }
    const std::string portraitId = portrait->Id;
    Send(view != nullptr ? view->Fields.BtnEquipPortrait : nullptr, equipping, "equipPortrait",
         {{"CatalogVersion", HEROES_CATALOG}, {"PortraitKey", portraitId}},
         [this, portraitId](const ExecuteCloudScriptResult& result) {
             CloudResultReader reader(result);
             if (!reader.ReadBool("ValidPortrait") || FindPortrait(portraitId) == nullptr) {
                 return false;
             }
             UnEquipAllPortraits();
             _sessionDataManager->EquipPortrait(portraitId);
             _sessionDataManager->SetSelectedPortraitId(portraitId);
             return true;
         },
         true);
}

void GameManager::PortraitSelectionManager::BackToHome() {
    GoBack();
}

void GameManager::PortraitSelectionManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    UIPortraitSelectionPanel* view = Panel();
    if (view == nullptr) {
        return;
    }
    const auto& fields = view->Fields;
    ScreenEvents::Attach(attach, fields.BtnBuyPortrait, [this] { BuyPortrait(); });
    ScreenEvents::Attach(attach, fields.BtnEquipPortrait, [this] { EquipPortrait(); });
    for (const auto& card : cards) {
        ScreenEvents::Attach(attach, card.Prefab.btnSelectPortrait, [this, id = card.Id] { SelectCard(id); });
    }
}
