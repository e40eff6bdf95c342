#include "game/screens/customize/CustomizeManager.h"

#include "game/data/records/BaseEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/customize/HeroPictures.h"
#include "game/screens/customize/PurchaseCall.h"
#include "game/screens/customize/UICustomizePanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/Global.h"


#include <algorithm>

using Halvane::ExecuteCloudScriptResult;

namespace {

constexpr const char* HEROES_CATALOG = "HeroesCatalog";

UICustomizePanel* Panel() {
    return GameManager::_customPanels != nullptr ? GameManager::_customPanels->CustomizePanel : nullptr;
}

nlohmann::json HeroArguments(const std::string& heroId) {
    return {{"CatalogVersion", HEROES_CATALOG}, {"CharacterName", heroId}};
}

std::int32_t PositionOf(const CatalogHeroElement& hero, const std::string& skinId) {
    auto skin = std::find_if(hero.Skins.begin(), hero.Skins.end(),
                             [&](const Skin& candidate) { return candidate.Id == skinId; });
    return skin == hero.Skins.end() ? -1 : static_cast<std::int32_t>(skin - hero.Skins.begin());
}

void UpdateTopMenuCurrencies() {
    if (GameManager::TopMenu() != nullptr) {
        GameManager::TopMenu()->UpdateUserCurrencies();
    }
}

void RemoveCurrency(const std::string& currency, std::int32_t amount) {
    if (currency == BaseEnums::Currency::Coins) {
        GameManager::_sessionDataManager->RemoveCoins(amount);
    } else if (currency == BaseEnums::Currency::Gems) {
        GameManager::_sessionDataManager->RemoveGems(amount);
    }
}

} // namespace

void GameManager::CustomizeManager::Init() {
    MenuScreenManager::Init();
}

void GameManager::CustomizeManager::Init(CatalogHeroElement& hero, const LevelUpVariants& levelUpVariants) {
    ++visit;
    heroId = hero.Id;
    selectedHeroLevelUpVariants = levelUpVariants;
    MenuScreenManager::Init();
    showingSkinId = GetSelectedSkinId(hero.Id);
    ShowHeroSkinSprite();
    ShowHeroPurchaseButtons();
    if (UICustomizePanel* view = Panel()) {
        view->ShowHeroSkinIdex(PositionOf(hero, showingSkinId) + 1, static_cast<std::int32_t>(hero.Skins.size()));
    }
    ShowOwnedSkins();
}

void GameManager::CustomizeManager::Dispose() {
    ++visit;
    MenuScreenManager::Dispose();
}

MenuScreenPanel* GameManager::CustomizeManager::View() const {
    return Panel();
}

CatalogHeroElement* GameManager::CustomizeManager::SelectedHero() {
    return _sessionDataManager != nullptr && !heroId.empty() ? _sessionDataManager->GetHero(heroId) : nullptr;
}

std::string GameManager::CustomizeManager::GetSelectedSkinId(const std::string& id) {
    if (_sessionDataManager == nullptr) {
        return id;
    }
    std::string skinId = _sessionDataManager->GetSelectedSkinId(id);
    const CatalogHeroElement* hero = _sessionDataManager->GetHero(id);
    if (hero != nullptr && PositionOf(*hero, skinId) < 0) {
        return hero->Id;
    }
    return skinId;
}

void GameManager::CustomizeManager::ShowHeroSkinSprite() {
    if (UICustomizePanel* view = Panel()) {
        view->ShowHeroSkinSprite(HeroPictures::SkinOrHero(showingSkinId, heroId, UICustomizePanel::HERO_PICTURE_SIZE));
    }
}

void GameManager::CustomizeManager::LoadNextSkin() {
    const CatalogHeroElement* hero = SelectedHero();
    if (hero == nullptr || hero->Skins.empty()) {
        return;
    }
    const auto count = static_cast<std::int32_t>(hero->Skins.size());
    const std::int32_t next = PositionOf(*hero, showingSkinId) + 1;
    ShowSkin(next == count ? 0 : next);
}

void GameManager::CustomizeManager::LoadPrevSkin() {
    const CatalogHeroElement* hero = SelectedHero();
    if (hero == nullptr || hero->Skins.empty()) {
        return;
    }
    const auto count = static_cast<std::int32_t>(hero->Skins.size());
    const std::int32_t previous = PositionOf(*hero, showingSkinId) - 1;
    ShowSkin(previous < 0 ? count - 1 : previous);
}

void GameManager::CustomizeManager::ShowSkin(std::int32_t position) {
    const CatalogHeroElement* hero = SelectedHero();
    if (hero == nullptr || position < 0 || position >= static_cast<std::int32_t>(hero->Skins.size())) {
        return;
    }
    showingSkinId = hero->Skins[position].Id;
    ShowHeroSkinSprite();
    RefreshLevelUpVariants();
    if (UICustomizePanel* view = Panel()) {
        view->ShowHeroSkinIdex(position + 1, static_cast<std::int32_t>(hero->Skins.size()));
        view->ShowMessage("");
    }
    ShowHeroPurchaseButtons();
}

void GameManager::CustomizeManager::SetSelectedSkin() {
    if (_sessionDataManager == nullptr || heroId.empty()) {
        return;
    }
    _sessionDataManager->SetSelectedSkinId(heroId, showingSkinId);
    RefreshLevelUpVariants();
    ShowHeroPurchaseButtons();
}

void GameManager::CustomizeManager::RefreshLevelUpVariants() {
    const CatalogHeroElement* hero = SelectedHero();
    if (hero != nullptr) {
        selectedHeroLevelUpVariants = HeroPurchaseRules::GetLevelUpVariants(*_sessionDataManager, hero->Id, hero->Stats->Level);
    }
}

void GameManager::CustomizeManager::ShowHeroPurchaseButtons() {
    UICustomizePanel* view = Panel();
    const CatalogHeroElement* hero = SelectedHero();
    if (view == nullptr || hero == nullptr) {
        return;
    }
    const auto& session = *_sessionDataManager;
    const std::int32_t position = PositionOf(*hero, showingSkinId);
    const bool canBuySkin = position >= 0 && HeroPurchaseRules::CanUserBuySkin(session, hero->Skins[position]);
    view->ShowHeroPurchaseButtons(*hero, showingSkinId, selectedHeroLevelUpVariants,
                                  HeroPurchaseRules::CanUserBuyHero(session, *hero), canBuySkin,
                                  HeroPurchaseRules::CanUserBuyLevelUp(session, selectedHeroLevelUpVariants));
}

void GameManager::CustomizeManager::ShowOwnedSkins() {
    const CatalogHeroElement* hero = SelectedHero();
    UICustomizePanel* view = Panel();
    if (hero == nullptr || view == nullptr) {
        return;
    }
    const auto owned = std::count_if(hero->Skins.begin(), hero->Skins.end(), [](const Skin& skin) { return skin.IsBought; });
    view->ShowOwnedSkins(static_cast<std::int32_t>(owned), static_cast<std::int32_t>(hero->Skins.size()));
}

void GameManager::CustomizeManager::TellNothingChanged() {
    if (UICustomizePanel* view = Panel()) {
        view->ShowMessage(Global::ApplicationStrings.Customize.PurchaseFailed);
    }
}

void GameManager::CustomizeManager::Purchase(engine::Button* button, bool& inFlight, const std::string& function,
                                             nlohmann::json arguments,
                                             std::function<bool(const ExecuteCloudScriptResult&)> apply) {
    if (UICustomizePanel* view = Panel(); view != nullptr && !inFlight) {
        view->ShowMessage("");
    }
    const std::uint64_t sentIn = visit;
    PurchaseCall::Send(button, inFlight, function, std::move(arguments), std::move(apply), [this, sentIn](bool granted) {
        UpdateTopMenuCurrencies();
        // A panel closed meanwhile keeps what the session now holds for its next opening.
        if (sentIn != visit) {
            return;
        }
        RefreshLevelUpVariants();
        ShowHeroPurchaseButtons();
        if (const CatalogHeroElement* hero = SelectedHero(); hero != nullptr && Panel() != nullptr) {
            Panel()->UpdateHeroInfo(*hero);
        }
        ShowOwnedSkins();
        if (!granted) {
            TellNothingChanged();
        }
    });
}

void GameManager::CustomizeManager::BuyHero() {
    const CatalogHeroElement* hero = SelectedHero();
    if (hero == nullptr || hero->IsBought || !HeroPurchaseRules::CanUserBuyHero(*_sessionDataManager, *hero)) {
        return;
    }
    const std::string id = hero->Id;
    Purchase(Panel() != nullptr ? Panel()->Fields.BtnBuyHero : nullptr, buyingHero, "buyHero", HeroArguments(id),
             [id](const ExecuteCloudScriptResult&) {
                 // The backend refuses what it does not sell (a refusal is a failure), so a success
                 // is the sale of the catalog's price in its currency.
                 CatalogHeroElement* bought = _sessionDataManager->BuyHero(id);
                 if (bought == nullptr) {
                     return false;
                 }
                 if (bought->Price > 0) {
                     RemoveCurrency(bought->Currency, bought->Price);
                 }
                 return true;
             });
}

void GameManager::CustomizeManager::LevelUp(std::int32_t levelsToAdd) {
    const CatalogHeroElement* hero = SelectedHero();
    if (hero == nullptr || !hero->IsBought) {
        return;
    }
    const std::string id = hero->Id;
    nlohmann::json arguments = HeroArguments(id);
    arguments["LevelsToAdd"] = levelsToAdd;
    Purchase(Panel() != nullptr ? Panel()->Fields.BtnLevelUp : nullptr, levellingUp, "levelsUp", arguments,
             [id](const ExecuteCloudScriptResult& result) {
                 CloudResultReader reader(result);
                 // Both read before anything changes: an answer lacking one changes nothing.
                 const std::int32_t paid = reader.ReadInt("Paid");
                 const ::Stats stats = reader.Read<::Stats>("Stats");
                 CatalogHeroElement* levelled = _sessionDataManager->GetHero(id);
                 if (paid <= 0 || levelled == nullptr) {
                     return false;
                 }
                 _sessionDataManager->RemoveCoins(paid);
                 // Written into the shared record, so a team member made from it sees it too.
                 *levelled->Stats = stats;
                 if (TeamHeroElement* member = _sessionDataManager->GetTeamMemberByHeroId(id);
                     member != nullptr && member->Stats != levelled->Stats) {
                     *member->Stats = stats;
                 }
                 return true;
             });
}

void GameManager::CustomizeManager::BuySkin() {
    const CatalogHeroElement* hero = SelectedHero();
    if (hero == nullptr || !hero->IsBought || PositionOf(*hero, showingSkinId) < 0) {
        return;
    }
    const std::string id = hero->Id;
    const std::string skinId = showingSkinId;
    nlohmann::json arguments = HeroArguments(id);
    arguments["SkinKey"] = skinId;
    Purchase(Panel() != nullptr ? Panel()->Fields.BtnBuySkin : nullptr, buyingSkin, "buySkin", arguments,
             [this, id, skinId](const ExecuteCloudScriptResult& result) {
                 CloudResultReader reader(result);
                 const std::int32_t paid = reader.ReadInt("Paid");
                 const std::string currency = reader.ReadText("Currency");
                 CatalogHeroElement* owner = _sessionDataManager->GetHero(id);
                 const std::int32_t position = owner != nullptr ? PositionOf(*owner, skinId) : -1;
                 if (paid <= 0 || position < 0) {
                     return false;
                 }
                 RemoveCurrency(currency, paid);
                 owner->Skins[position].IsBought = true;
                 // A bought skin is worn at once.
                 _sessionDataManager->SetSelectedSkinId(id, skinId);
                 showingSkinId = skinId;
                 return true;
             });
}

void GameManager::CustomizeManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    UICustomizePanel* view = Panel();
    if (view == nullptr) {
        return;
    }
    const auto& fields = view->Fields;
    ScreenEvents::Attach(attach, fields.BtnBuyHero, [this] { BuyHero(); });
    ScreenEvents::Attach(attach, fields.BtnLevelUp, [this] { LevelUp(1); });
    ScreenEvents::Attach(attach, fields.BtnNextSkin, [this] { LoadNextSkin(); });
    ScreenEvents::Attach(attach, fields.BtnPrevSkin, [this] { LoadPrevSkin(); });
    ScreenEvents::Attach(attach, fields.BtnBuySkin, [this] { BuySkin(); });
    ScreenEvents::Attach(attach, fields.BtnSelectSkin, [this] { SetSelectedSkin(); });
}
