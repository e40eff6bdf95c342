#pragma once
// The view of the Shop screen, a full screen under the top menu: five coin pack rows, smallest
// first, the back button, and a notice strip at the foot for a price the player cannot pay or a
// purchase whose answer was lost (then with a retry button).

#include "game/data/records/ShopRecords.h"
#include "game/shell/panels/BaseScreenPanel.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class RetryNotice;
class ShopCatalogElementPrefab;

class UIShopPanel : public BaseScreenPanel {
public:
    static constexpr std::size_t ROW_COUNT = 5;

    struct PublicFields {
        engine::Button* BtnBuyCoinSmall = nullptr;
        engine::Button* BtnBuyCoinMedium = nullptr;
        engine::Button* BtnBuyCoinLarge = nullptr;
        engine::Button* BtnBuyCoinEpic = nullptr;
        engine::Button* BtnBuyCoinLegendary = nullptr;
        engine::Button* BtnBack = nullptr;
        engine::Button* BtnRetryPurchase = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    // The rows small, medium, large, epic, legendary, in order.
    const std::array<ShopCatalogElementPrefab*, ROW_COUNT>& Rows() const { return rows; }
    // Fills the first rows with the packs (at most ROW_COUNT) and hides the rows left over.
    void LoadShopElements(const std::vector<ShopCatalogElement>& packsInRowOrder);
    // The quantity and the price of one pack; `affordable` picks the buy button or its stand-in.
    void SetShopElement(const ShopCatalogElement& pack, ShopCatalogElementPrefab* row, bool affordable);
    // A notice at the foot of the screen, with the retry button or without; empty hides it.
    void ShowNotice(const std::string& text, bool withRetry);
    bool NoticeShown() const;

private:
    std::array<ShopCatalogElementPrefab*, ROW_COUNT> rows{};
    engine::Button* btnBack = nullptr;
    RetryNotice* notice = nullptr;
};
