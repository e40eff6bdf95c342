#include "game/screens/shop/ShopManager.h"

#include "game/audio/AudioManager.h"
#include "game/data/backend/IdempotencyKey.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/shop/ShopCatalogElementPrefab.h"
#include "game/screens/shop/ShopPacks.h"
#include "game/screens/shop/UIShopPanel.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/ChangingCall.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

using State = GameSpecificGameSceneFSMState;
using Loader = GameManager::CommonMethods::Loader;
namespace UI = Halvane::Utils::UserInterface;

void GameManager::ShopManager::Init() {
    _topMenu->ShowCommonBackground();
    _topMenu->ShowProfileInfo(false);
    _topMenu->ShowBtnSettings(false);
    if (_audioManager != nullptr) {
        _audioManager->StartMainMusic(_sessionDataManager->IsMusicVolumeOn());
    }
    if (!_sessionDataManager->IsShopCatalogInitialized()) {
        _sessionDataManager->LoadShopCatalog(_sessionDataManager->GetLoadedShopCatalogItems());
    }
    visit.Begin();
    shownPacks = ShopPacks::InRowOrder(_sessionDataManager->GetCoinsCatalog(), UIShopPanel::ROW_COUNT);
    LoadShopElements();
    AttachEvents(true);
}

void GameManager::ShopManager::Dispose() {
    AttachEvents(false);
    visit.End();
}

void GameManager::ShopManager::GoToHome() {
    _gameState->ChangeState(State::Home);
}

bool GameManager::ShopManager::CanUserBuyShopElement(const ShopCatalogElement& shopCatalogElement) {
    return ShopPacks::CanAfford(shopCatalogElement, _sessionDataManager->GetUserCoins(),
                                _sessionDataManager->GetUserGems());
}

void GameManager::ShopManager::LoadShopElements() {
    UIShopPanel* view = _customPanels->ShopPanel;
    view->LoadShopElements(shownPacks);
    const bool settled = !purchaseInFlight && !unconfirmed;
    for (ShopCatalogElementPrefab* row : view->Rows()) {
        UI::SetEnabled(row->BuyButton, settled);
        UI::SetEnabled(row->BtnCannotPay, settled);
    }
    if (unconfirmed) {
        view->ShowNotice(Global::ConstStrings().PurchaseNotConfirmed(), true);
    }
}

void GameManager::ShopManager::ShowCannotPay(const ShopCatalogElement& pack) {
    const auto strings = Global::ConstStrings();
    _customPanels->ShopPanel->ShowNotice(
        pack.Currency == BaseEnums::Currency::Coins ? strings.NotEnoughCoins() : strings.NotEnoughGems(), false);
}

void GameManager::ShopManager::BuyShopElement(std::size_t row) {
    if (row >= shownPacks.size() || purchaseInFlight || unconfirmed) {
        return;
    }
    const ShopCatalogElement& pack = shownPacks[row];
    if (!CanUserBuyShopElement(pack)) {
        ShowCannotPay(pack);
        return;
    }
    if (pack.Currency == BaseEnums::Currency::Coins || pack.Currency == BaseEnums::Currency::Gems) {
        BuyProductWithCurrencies(pack.Id, Halvane::NewIdempotencyKey());
    }
}

void GameManager::ShopManager::RetryPurchase() {
    if (!unconfirmed || purchaseInFlight) {
        return;
    }
    const UnconfirmedPurchase purchase = *unconfirmed;
    BuyProductWithCurrencies(purchase.productId, purchase.idempotencyKey);
}

void GameManager::ShopManager::BuyProductWithCurrencies(const std::string& productId,
                                                        const std::string& idempotencyKey) {
    purchaseInFlight = true;
    if (visit.IsOpen()) {
        _customPanels->ShopPanel->ShowNotice("", false);
        LoadShopElements();
    }
    Loader::ShowLoadingPanel();
    const std::uint64_t ticket = visit.Ticket();
    ChangingCall::Send(
        std::string(CustomEnums::CloudScriptFunctions::BuyProductWithCurrency), nlohmann::json{{"ProductId", productId}},
        idempotencyKey,
        [this, ticket](const Halvane::ExecuteCloudScriptResult& result) { OnPurchased(result, ticket); },
        [this, productId, idempotencyKey](const Halvane::PlayFabError& error) {
            OnPurchaseFailed(error, productId, idempotencyKey);
        });
}

void GameManager::ShopManager::OnPurchased(const Halvane::ExecuteCloudScriptResult& result, std::uint64_t ticket) {
    // A result that does not read throws here, before anything changed, and ends in the failure.
    const CloudResultReader reader(result);
    const auto received = reader.Read<PurchasCurrencies>("PurchasedCurrencies");
    const auto paid = reader.Read<PurchasCurrencies>("PaidCurrencies");
    purchaseInFlight = false;
    unconfirmed.reset();
    Loader::HideLoadingPanel();
    const bool exchanged = (received.Coins > 0 || received.Gems > 0) && (paid.Coins > 0 || paid.Gems > 0);
    if (exchanged) {
        _sessionDataManager->AddCoins(received.Coins);
        _sessionDataManager->AddGems(received.Gems);
        _sessionDataManager->RemoveCoins(paid.Coins);
        _sessionDataManager->RemoveGems(paid.Gems);
        _topMenu->UpdateUserCurrencies();
    }
    // The currencies are the session's whatever screen is open; the rows only while the shop is.
    if (!visit.IsOpen()) {
        return;
    }
    LoadShopElements();
    if (!exchanged && visit.IsCurrent(ticket)) {
        _customPanels->ShopPanel->ShowNotice(Global::ConstStrings().NotEnoughGems(), false);
    }
}

void GameManager::ShopManager::OnPurchaseFailed(const Halvane::PlayFabError& error, const std::string& productId,
                                                const std::string& idempotencyKey) {
    purchaseInFlight = false;
    Loader::HideLoadingPanel();
    if (ChangingCall::AnswerWasLost(error)) {
        unconfirmed = UnconfirmedPurchase{productId, idempotencyKey};
    }
    if (visit.IsOpen()) {
        LoadShopElements();
    }
}

void GameManager::ShopManager::AttachEvents(bool attach) {
    UIShopPanel* view = _customPanels->ShopPanel;
    const auto& fields = view->Fields;
    ScreenEvents::Attach(attach, fields.BtnBack, [this] { GoToHome(); });
    ScreenEvents::Attach(attach, fields.BtnRetryPurchase, [this] { RetryPurchase(); });
    const auto& rows = view->Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ScreenEvents::Attach(attach, rows[i]->BuyButton, [this, i] { BuyShopElement(i); });
        ScreenEvents::Attach(attach, rows[i]->BtnCannotPay, [this, i] { BuyShopElement(i); });
    }
}
