#pragma once
// The view of the Shop screen, a full screen under the top menu (its frame, title and back button
// from the screen kit): five coin pack rows, smallest first, and a notice strip at the foot that
// says what the player lacks for a pack.

#include "game/data/records/ShopRecords.h"
#include "game/shell/ui/MenuScreenPanel.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Object;
} // namespace engine

class ShopCatalogElementPrefab;

class UIShopPanel : public MenuScreenPanel {
public:
    static constexpr MenuScreenLook LOOK{
        .title = "Shop", .plainTopMenu = true, .gameBackgroundOnly = true, .startsMusic = true};
    static constexpr std::size_t ROW_COUNT = 5;

    struct PublicFields {
        engine::Button* BtnBuyCoinSmall = nullptr;
        engine::Button* BtnBuyCoinMedium = nullptr;
        engine::Button* BtnBuyCoinLarge = nullptr;
        engine::Button* BtnBuyCoinEpic = nullptr;
        engine::Button* BtnBuyCoinLegendary = nullptr;
        engine::Button* BtnBack = nullptr;
    };
    PublicFields Fields;

    UIShopPanel() : MenuScreenPanel(LOOK) {}

    // The rows small, medium, large, epic, legendary, in order.
    const std::array<ShopCatalogElementPrefab*, ROW_COUNT>& Rows() const { return rows; }
    // Fills the first rows with the packs (at most ROW_COUNT) and hides the rows left over.
    void LoadShopElements(const std::vector<ShopCatalogElement>& packsInRowOrder);
    // The quantity and the price of one pack; `affordable` picks the buy button or its stand-in.
    void SetShopElement(const ShopCatalogElement& pack, ShopCatalogElementPrefab* row, bool affordable);
    // A notice at the foot of the screen; empty hides it.
    void ShowNotice(const std::string& text);

protected:
    void BuildContent(engine::Object* content) override;
    void OnShow() override;
    MenuScreenManager* Controller() const override;

private:
    std::array<ShopCatalogElementPrefab*, ROW_COUNT> rows{};
    engine::Object* notice = nullptr;
    engine::Label* lblShopMessage = nullptr;
};
