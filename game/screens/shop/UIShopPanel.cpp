#include "game/screens/shop/UIShopPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/screen/BattleWidgets.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/screens/shop/ShopCatalogElementPrefab.h"
#include "game/screens/shop/ShopManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/RetryNotice.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {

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

} // namespace

void UIShopPanel::Build() {
    engine::Object* content = ViewBuilder::BuildScreen(object(), "Shop", true);
    for (std::size_t i = 0; i < ROW_COUNT; ++i) {
        rows[i] = ShopCatalogElementPrefab::Build(content, ROW_DESIGNS[i].name, ROW_DESIGNS[i].buttonSuffix,
                                                  ROW_DESIGNS[i].picture);
    }
    // An arrow beside the title: it reads the same in every language.
    btnBack = BattleWidgets::AddButton(object(), "btnBack", "", UITheme::BUTTON_CLOSE, {150, 130});
    ListRowLook::AddPictureAt(btnBack->object(), "imgArrow", "twemoji/2b05", 78, {0, 4});
    BattleWidgets::Place(btnBack->object(), {-430, engine::CANVAS_HEIGHT / 2.0f - UITheme::TOP_MENU_HEIGHT - 140});

    // Below the column, so a notice never pushes the rows about.
    notice = RetryNotice::Build(object(), "notice", {1000, 190}, {0, -850}, "ShopMessage", "RetryPurchase");

    Fields = {rows[0]->BuyButton, rows[1]->BuyButton, rows[2]->BuyButton, rows[3]->BuyButton,
              rows[4]->BuyButton, btnBack,           notice->btnRetry};
}

void UIShopPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
    if (engine::Object* title = object()->Find("lblTitle")) {
        UI::SetText(title->GetComponent<engine::Label>(), Global::ApplicationStrings.Shop.LblTitle);
    }
    ShowNotice("", false);
    GameManager::Shop()->Init();
}

void UIShopPanel::DisposePanel() {
    GameManager::Shop()->Dispose();
    HidePanel();
}

void UIShopPanel::LoadShopElements(const std::vector<ShopCatalogElement>& packsInRowOrder) {
    for (std::size_t i = 0; i < ROW_COUNT; ++i) {
        const bool filled = i < packsInRowOrder.size();
        UI::Show(rows[i], filled);
        if (filled) {
            SetShopElement(packsInRowOrder[i], rows[i], GameManager::ShopManager::CanUserBuyShopElement(packsInRowOrder[i]));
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
    UI::SetText(row->lblCannotPayPrice, price);
    row->SetCurrency(pack.Currency);
    row->SetAffordable(affordable);
}

void UIShopPanel::ShowNotice(const std::string& text, bool withRetry) {
    if (text.empty()) {
        notice->Hide();
        return;
    }
    notice->Show(text, withRetry ? Global::ConstStrings().LoadingButtonRetry() : std::string());
}

bool UIShopPanel::NoticeShown() const {
    return notice->Shown();
}
