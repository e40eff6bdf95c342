/*
 * Builds the five pack rows and the notice strip once, then refills them as the controller asks.
 * LoadShopElements matches packs to rows by index, asks ShopManager whether each can be paid for,
 * and hands the pack to SetShopElement, which writes the texts and picks the button. Taps are not
 * handled here: the controller attaches to the buttons it reaches through Rows.
 */
#include "game/screens/shop/UIShopPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/shop/ShopCatalogElementPrefab.h"
#include "game/screens/shop/ShopManager.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {

// The suffix names both buttons of a row: "CoinSmall" gives "btnBuyCoinSmall" and
// "btnBuyCoinSmallCannotPay".
struct RowDesign {
    const char* name;
    const char* buttonSuffix;
    const char* picture;
};
// Pouch, sack, chest, vault, hoard: the pictures grow with the packs.
constexpr std::array<RowDesign, UIShopPanel::ROW_COUNT> ROW_DESIGNS{{
    {"shopElementCoinSmall", "CoinSmall", "twemoji/1fa99"},
    {"shopElementCoinMedium", "CoinMedium", "twemoji/1f4b0"},
    {"shopElementCoinLarge", "CoinLarge", "twemoji/1f4e6"},
    {"shopElementCoinEpic", "CoinEpic", "twemoji/1f3e6"},
    {"shopElementCoinLegendary", "CoinLegendary", "twemoji/1f409"},
}};
constexpr engine::Color NOTICE = engine::Color::Rgb(0x7A2E2A, 0xF0);
constexpr engine::Vec2 NOTICE_SIZE{1000, 150};

} // namespace

void UIShopPanel::BuildContent(engine::Object* content) {
    for (std::size_t i = 0; i < ROW_COUNT; ++i) {
        rows[i] = ShopCatalogElementPrefab::Build(content, ROW_DESIGNS[i].name, ROW_DESIGNS[i].buttonSuffix,
                                                  ROW_DESIGNS[i].picture);
    }
    // Below the column, so a notice never pushes the rows about.
    notice = DialogWidgets::AddPanel(object(), "notice", NOTICE_SIZE, NOTICE, UITheme::CORNER_RADIUS)->object();
    DialogWidgets::Place(notice, {0, -860});
    // The label is 940 by 130, which leaves 30 units at each side of the strip and 10 above and
    // below.
    lblShopMessage = ViewBuilder::AddLabel(notice, "lblShopMessage", "", 44, {NOTICE_SIZE.x - 60, NOTICE_SIZE.y - 20});
    lblShopMessage->autoSize = true;
    notice->SetActive(false);
    // Filled by position, so the order must follow the declaration of PublicFields, and only after
    // the loop above has built the rows.
    Fields = {rows[0]->BuyButton, rows[1]->BuyButton, rows[2]->BuyButton, rows[3]->BuyButton, rows[4]->BuyButton,
              BackButton()};
}

void UIShopPanel::OnShow() {
    if (engine::Object* title = object()->Find("lblTitle")) {
        UI::SetText(title->GetComponent<engine::Label>(), Global::ApplicationStrings.Shop.LblTitle);
    }
    // Clears a notice left from before, so the screen does not open with an old message.
    ShowNotice("");
}

MenuScreenManager* UIShopPanel::Controller() const {
    return GameManager::Shop();
}

void UIShopPanel::LoadShopElements(const std::vector<ShopCatalogElement>& packsInRowOrder) {
    for (std::size_t i = 0; i < ROW_COUNT; ++i) {
        // With three packs, rows 0 to 2 are filled and rows 3 and 4 hidden; a hidden row keeps its
        // old contents. Packs past the last row are ignored.
        const bool filled = i < packsInRowOrder.size();
        UI::Show(rows[i], filled);
        if (filled) {
            SetShopElement(packsInRowOrder[i], rows[i],
                           GameManager::ShopManager::CanUserBuyShopElement(packsInRowOrder[i]));
        }
    }
}

void UIShopPanel::SetShopElement(const ShopCatalogElement& pack, ShopCatalogElementPrefab* row, bool affordable) {
    if (row == nullptr) {
        return;
    }
    const std::string price = Halvane::Utils::String::GetDottedNumber(pack.Price);
    UI::SetText(row->LblQuantity, Halvane::Utils::String::GetDottedNumber(pack.Quantity));
    UI::SetText(row->LblPrice, price);
    // The price goes on both buttons, so it is already right when SetAffordable swaps them.
    UI::SetText(row->lblCannotPayPrice, price);
    row->SetCurrency(pack.Currency);
    row->SetAffordable(affordable);
}

void UIShopPanel::ShowNotice(const std::string& text) {
    UI::SetText(lblShopMessage, text);
    // The strip is shown or hidden by the text alone, so callers pass an empty string to take it
    // away.
    UI::Show(notice, !text.empty());
}
