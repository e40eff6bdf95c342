#pragma once
// The controller of the Shop screen (opened and closed by the screen kit, which wires its back
// button): fills the five pack rows from the coins catalog, buys a pack with the backend and
// shows the new currencies. Each purchase travels under its own idempotency key; when its answer
// is lost the error box says so and its retry sends the same key, so the pack is granted once and
// the coins and gems shown end equal to the server's. A purchase left unconfirmed stays so across
// visits (every buy button locked) until a retry settles it.

#include "game/data/records/ShopRecords.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/MenuScreenManager.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Halvane {
struct ExecuteCloudScriptResult;
struct PlayFabError;
} // namespace Halvane

class GameManager::ShopManager : public MenuScreenManager {
public:
    void Init() override;

    // With "CO" the player's coins cover the price, with "GE" the gems; any other currency: true.
    static bool CanUserBuyShopElement(const ShopCatalogElement& shopCatalogElement);
    // The pack the row shows: bought when the player can pay, otherwise the notice says what lacks.
    void BuyShopElement(std::size_t row);
    void BuyProductWithCurrencies(const std::string& productId, const std::string& idempotencyKey);
    // Sends the unconfirmed purchase again under its own key.
    void RetryPurchase();

    bool HasUnconfirmedPurchase() const { return unconfirmed.has_value(); }

protected:
    MenuScreenPanel* View() const override;
    void AttachEvents(bool attach) override;

private:
    struct UnconfirmedPurchase {
        std::string productId;
        std::string idempotencyKey;
    };

    // The rows from the current balances: a button is live only when the player can pay and no
    // purchase is in flight or unconfirmed.
    void LoadShopElements();
    void ShowCannotPay(const ShopCatalogElement& pack);
    void ShowUnconfirmed();

    std::vector<ShopCatalogElement> shownPacks;
    std::optional<UnconfirmedPurchase> unconfirmed;
    bool purchaseInFlight = false;
};
