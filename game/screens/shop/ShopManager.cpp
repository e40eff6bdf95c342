/*
 * Drives a purchase from a tapped row to the updated balances. Init takes the packs in row order
 * and draws them; a tap reaches BuyShopElement, which checks the balance and sends the pack's id
 * with a fresh key through BuyProductWithCurrencies. Two pieces of state, purchaseInFlight and
 * unconfirmed, decide whether the rows are live, so each change to them has to come before the
 * LoadShopElements call that redraws the rows. A lost answer stores the product and its key, and
 * RetryPurchase sends that same pair again.
 */
#include "game/screens/shop/ShopManager.h"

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
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

MenuScreenPanel* GameManager::ShopManager::View() const {
    return _customPanels != nullptr ? _customPanels->ShopPanel : nullptr;
}

void GameManager::ShopManager::Init() {
    MenuScreenManager::Init();
    if (!_sessionDataManager->IsShopCatalogInitialized()) {
        _sessionDataManager->LoadShopCatalog(_sessionDataManager->GetLoadedShopCatalogItems());
    }
    // A row's index in the view is also its pack's index in this list, which BuyShopElement relies
    // on, so the list has to be set before the rows are drawn.
    shownPacks = ShopPacks::InRowOrder(_sessionDataManager->GetCoinsCatalog(), UIShopPanel::ROW_COUNT);
    LoadShopElements();
    // The purchase outlived an earlier visit, so the player is offered the retry again; until it
    // is settled the rows stay locked.
    if (unconfirmed) {
        ShowUnconfirmed();
    }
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
        // Runs after the view has filled the rows, because that ends in SetAffordable, which sets
        // the buy button's own state from the balance alone.
        UI::SetEnabled(row->BuyButton, settled);
        UI::SetEnabled(row->BtnCannotPay, settled);
    }
}

void GameManager::ShopManager::ShowCannotPay(const ShopCatalogElement& pack) {
    const auto strings = Global::ConstStrings();
    _customPanels->ShopPanel->ShowNotice(pack.Currency == BaseEnums::Currency::Coins ? strings.NotEnoughCoins()
                                                                                      : strings.NotEnoughGems());
}

void GameManager::ShopManager::ShowUnconfirmed() {
    ShowError(Global::ConstStrings().PurchaseNotConfirmed(), [this] { RetryPurchase(); });
}

void GameManager::ShopManager::BuyShopElement(std::size_t row) {
    // Rows beyond the catalog have no pack: with three packs, row 3 stops here. The other two
    // checks keep a second purchase from starting before the first is settled.
    if (row >= shownPacks.size() || purchaseInFlight || unconfirmed) {
        return;
    }
    const ShopCatalogElement& pack = shownPacks[row];
    // Checked against the current balances, not by which of the row's two buttons was tapped,
    // since both lead here.
    if (!CanUserBuyShopElement(pack)) {
        ShowCannotPay(pack);
        return;
    }
    // A pack in any other currency passes CanUserBuyShopElement but is not sent from here. Each
    // new purchase gets its own key; only a retry reuses one.
    if (pack.Currency == BaseEnums::Currency::Coins || pack.Currency == BaseEnums::Currency::Gems) {
        BuyProductWithCurrencies(pack.Id, Halvane::NewIdempotencyKey());
    }
}

void GameManager::ShopManager::RetryPurchase() {
    if (!unconfirmed || purchaseInFlight) {
        return;
    }
    // A copy, because the parameters are references and the success handler resets the stored
    // purchase they would otherwise point into.
    const UnconfirmedPurchase purchase = *unconfirmed;
    BuyProductWithCurrencies(purchase.productId, purchase.idempotencyKey);
}

void GameManager::ShopManager::BuyProductWithCurrencies(const std::string& productId,
                                                        const std::string& idempotencyKey) {
    // Set before LoadShopElements, which reads it to lock the buttons while the call is under way.
    purchaseInFlight = true;
    _customPanels->ShopPanel->ShowNotice("");
    LoadShopElements();
    ShowLoading();
    // The overlay and the notices belong to this visit; the currencies to the session, whatever
    // screen is open when the answer comes; the rows to whichever visit of the shop is open then.
    auto release = ForThisVisit([this] { HideLoading(); });
    auto refused = ForThisVisit([this] { _customPanels->ShopPanel->ShowNotice(Global::ConstStrings().NotEnoughGems()); });
    auto lost = ForThisVisit([this] { ShowUnconfirmed(); });
    ChangingCall::Send(
        std::string(CustomEnums::CloudScriptFunctions::BuyProductWithCurrency), nlohmann::json{{"ProductId", productId}},
        idempotencyKey,
        [this, release, refused](const Halvane::ExecuteCloudScriptResult& result) mutable {
            // A result that does not read throws here, before anything changed, and ends in the failure.
            const CloudResultReader reader(result);
            const auto received = reader.Read<PurchasCurrencies>("PurchasedCurrencies");
            const auto paid = reader.Read<PurchasCurrencies>("PaidCurrencies");
            // An answer that could be read settles the purchase, whether or not anything was
            // exchanged. Both are cleared before the rows are redrawn, so the buttons come back to
            // life.
            purchaseInFlight = false;
            unconfirmed.reset();
            // Both sides must have moved: 500 coins received for 20 gems paid counts, and adds 500
            // coins and removes 20 gems, while the other two calls get 0. With nothing received or
            // nothing paid, the balances stay as they were.
            const bool exchanged = (received.Coins > 0 || received.Gems > 0) && (paid.Coins > 0 || paid.Gems > 0);
            if (exchanged) {
                _sessionDataManager->AddCoins(received.Coins);
                _sessionDataManager->AddGems(received.Gems);
                _sessionDataManager->RemoveCoins(paid.Coins);
                _sessionDataManager->RemoveGems(paid.Gems);
                _topMenu->UpdateUserCurrencies();
            }
            release();
            // The redraw comes after the balances change, so each row's affordability is judged on
            // the new amounts.
            if (IsOpen()) {
                LoadShopElements();
            }
            if (!exchanged) {
                refused();
            }
        },
        [this, release, lost, productId, idempotencyKey](const Halvane::PlayFabError& error) mutable {
            purchaseInFlight = false;
            const bool answerLost = ChangingCall::AnswerWasLost(error);
            if (answerLost) {
                // Stored before the redraw below, so the rows stay locked, and with the key just
                // sent, so a retry repeats this purchase instead of making a new one.
                unconfirmed = UnconfirmedPurchase{productId, idempotencyKey};
            }
            release();
            if (IsOpen()) {
                LoadShopElements();
            }
            if (answerLost) {
                lost();
            }
        });
}

void GameManager::ShopManager::AttachEvents(bool attach) {
    MenuScreenManager::AttachEvents(attach);
    UIShopPanel* view = _customPanels->ShopPanel;
    const auto& rows = view->Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index is captured by value, so each handler keeps its own row; the pack is looked up
        // at the tap.
        ScreenEvents::Attach(attach, rows[i]->BuyButton, [this, i] { BuyShopElement(i); });
        ScreenEvents::Attach(attach, rows[i]->BtnCannotPay, [this, i] { BuyShopElement(i); });
    }
}
