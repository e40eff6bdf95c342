/*
 * Builds one pack row from engine objects and switches it between its two price buttons. Build
 * lays out the card, the pictures and both buttons once and leaves the texts to its caller, who
 * fills the labels through the row's public pointers and then calls SetCurrency and SetAffordable
 * for the pack shown. Both buttons stand on the same spot, so SetAffordable shows one and hides
 * the other in the same call.
 */
#include "game/screens/shop/ShopCatalogElementPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/data/records/BaseEnums.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/UITheme.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Vec2 ROW{960, 196};
constexpr engine::Vec2 CARD{940, 186};
constexpr float RADIUS = 36;
constexpr engine::Vec2 BUY{300, 124};
// Offset of the button's centre from the card's centre: 940 / 2 - 300 / 2 - 28 = 292, which leaves
// 28 units between the right edges of the button and the card.
constexpr float BUY_X = CARD.x / 2 - BUY.x / 2 - 28;
constexpr engine::Color FACE = engine::Color::Rgb(0x3B5186);
constexpr engine::Color BUY_COLOR = engine::Color::Rgb(0x3E9E57);
constexpr engine::Color CANNOT_PAY = engine::Color::Rgb(0x5A6378);

// A price button: the currency picture and the amount side by side; answers the amount label.
engine::Label* AddPriceButton(engine::Object* parent, const std::string& name, engine::Color color,
                              engine::Button** button) {
    *button = DialogWidgets::AddButton(parent, name, "", color, BUY);
    DialogWidgets::Place((*button)->object(), {BUY_X, 0});
    // Gems are just the starting picture. SetCurrency finds this child by its name, so the string
    // must stay the same in both places.
    ListRowLook::AddPictureAt((*button)->object(), "imgCurrency", UITheme::ICON_GEMS, 70, {-BUY.x / 2 + 62, 4});
    OutlinedLabel* price = ListRowLook::AddCaption((*button)->object(), "LblPrice", 56, {180, 100}, {38, 4});
    price->autoSize = true;
    return price;
}

} // namespace

ShopCatalogElementPrefab* ShopCatalogElementPrefab::Build(engine::Object* parent, const std::string& name,
                                                          const std::string& buttonSuffix,
                                                          const std::string& picture) {
    engine::Object* root = parent->CreateChild(name);
    engine::SetSize(root, ROW);
    auto* row = root->AddComponent<ShopCatalogElementPrefab>();
    engine::Image* face = ListRowLook::AddRaisedFace(root, "imgCard", CARD, FACE, RADIUS);
    ListRowLook::AddDisc(face->object(), "imgPackBack", 150, engine::Color::Rgb(0x000000, 0x40),
                         {-CARD.x / 2 + 100, 0});
    row->imgPack = ListRowLook::AddPictureAt(face->object(), "imgPack", picture, 120, {-CARD.x / 2 + 100, 0});
    ListRowLook::AddPictureAt(face->object(), "imgQuantityCoin", UITheme::ICON_COINS, 64, {-CARD.x / 2 + 230, 0});
    // The box is 330 wide around -470 + 440 = -30, so it ends at 135, just short of the buy
    // button's left edge at 292 - 150 = 142.
    OutlinedLabel* quantity =
        ListRowLook::AddCaption(face->object(), "LblQuantity", 76, {330, 120}, {-CARD.x / 2 + 440, 0});
    quantity->alignment = engine::TextAlign::Left;
    quantity->autoSize = true;
    quantity->outlineWidth = 5;
    row->LblQuantity = quantity;
    row->LblPrice = AddPriceButton(root, "btnBuy" + buttonSuffix, BUY_COLOR, &row->BuyButton);
    row->lblCannotPayPrice = AddPriceButton(root, "btnBuy" + buttonSuffix + "CannotPay", CANNOT_PAY, &row->BtnCannotPay);
    // The two buttons overlap until this call hides the buy button, so a row starts out as one
    // that cannot be paid.
    row->SetAffordable(false);
    return row;
}

void ShopCatalogElementPrefab::SetCurrency(const std::string& currency) {
    const char* picture = currency == BaseEnums::Currency::Gems ? UITheme::ICON_GEMS : UITheme::ICON_COINS;
    // Both buttons get the picture, so it is right whichever one is showing; a missing button or
    // icon is skipped.
    for (engine::Button* button : {BuyButton, BtnCannotPay}) {
        engine::Object* icon = button != nullptr ? button->object()->Find("imgCurrency") : nullptr;
        if (icon != nullptr) {
            DialogWidgets::SetPicture(icon->GetComponent<engine::Image>(), picture, {70, 70});
        }
    }
}

void ShopCatalogElementPrefab::SetAffordable(bool affordable) {
    UI::Show(BuyButton, affordable);
    UI::SetInteractable(BuyButton, affordable);
    UI::Show(BtnCannotPay, !affordable);
}
