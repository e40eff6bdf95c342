/*
 * Lays out the portrait screen over the kit's frame and redraws it for whichever portrait is
 * highlighted. BuildContent makes the widgets and hands the buttons and the empty card container
 * out through Fields; OnShow fills in the texts and clears the message.
 * SetCurrentPortraitAndSelectedButton picks between caption, equip button and buy button from the
 * portrait's flags. The view decides nothing about buying: it is told the answer in canBuy.
 * BuildContent has to run before the other widget methods, as they work on the pointers it stores.
 */
#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/records/BaseEnums.h"
#include "game/screens/portraitselection/PortraitSelectionManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {

constexpr engine::Color SHEET = engine::Color::Rgb(0x16233A);
constexpr engine::Color BUY = engine::Color::Rgb(0x45B552);
constexpr engine::Color GRID_BACK = engine::Color::Rgb(0x0B1426, 0xC8);
constexpr engine::Color CURRENT = engine::Color::Rgb(0xF5C243);
constexpr engine::Color MESSAGE = engine::Color::Rgb(0xFFB4A8);
// The buy button, the equip button and the equipped caption share this height, because only one of
// them is shown at a time.
constexpr float BUTTONS_Y = 215;
constexpr engine::Vec2 BUTTON{640, 120};
constexpr int COLUMNS = 7;

engine::Label* Place(engine::Label* label, engine::Vec2 at) {
    engine::SetPosition(label->object(), at);
    return label;
}

} // namespace

void UIPortraitSelectionPanel::BuildContent(engine::Object* content) {
    // The widgets lie at fixed places on the panel, not in the kit's column; the sheet stops under
    // the top menu, which stays readable and takes its own taps.
    engine::Object* panel = object();
    // The panel's own fill would cover the top menu and catch its taps, so it turns clear and lets
    // taps through; the smaller sheet takes over both jobs.
    if (auto* fill = panel->GetComponent<engine::Image>()) {
        fill->color = engine::Color::Clear();
        fill->raycastTarget = false;
    }
    // Shorter than the canvas by the menu's height and moved down by half of it, the sheet has its
    // bottom edge on the canvas's and its top edge just under the menu.
    engine::Image* sheet = ViewBuilder::AddShape(panel, "panelArea",
                                                 {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT - UITheme::TOP_MENU_HEIGHT},
                                                 {0, -UITheme::TOP_MENU_HEIGHT / 2}, SHEET);
    sheet->raycastTarget = true;
    // Made after the kit's own children, it would otherwise be drawn over the title and the back
    // button.
    sheet->object()->SetAsFirstSibling();
    panelArea = sheet->object();
    lblTitle = panel->Find("lblTitle")->GetComponent<engine::Label>();
    // The kit's column keeps only the back button, at the bottom, as wide as on the other screens.
    engine::Button* btnBack = BackButton();
    engine::SetSize(content, UITheme::BUTTON_SIZE);
    engine::SetPosition(content, {0, -875});

    portraitCurrent = PortraitPrefab::Build(panel, "portraitCurrent", CURRENT_SIZE);
    engine::SetPosition(portraitCurrent.root, {0, 440});
    // The large widget only shows; the cards below choose.
    portraitCurrent.btnSelectPortrait->interactable = false;
    portraitCurrent.btnSelectPortrait->SetEnabled(false);

    btnBuyPortrait = ViewBuilder::AddButton(panel, "btnBuyPortrait", "", BUY, BUTTON);
    engine::SetPosition(btnBuyPortrait->object(), {0, BUTTONS_Y});
    // The parts sit side by side on the 640 wide button: caption from -290 to 50, coin or gem from
    // 75 to 145, price from 150 to 300.
    lblBuyPortrait = Place(ViewBuilder::AddLabel(btnBuyPortrait->object(), "lblBuyPortrait", "", UITheme::BUTTON_TEXT_SIZE,
                                                 {340, 100}),
                           {-120, 0});
    lblBuyPortrait->fontFamily = UITheme::FONT_TITLE;
    lblBuyPortrait->autoSize = true;
    imgBuyPortraitCoin = ViewBuilder::AddPicture(btnBuyPortrait->object(), "imgBuyPortraitCoin", UITheme::ICON_COINS, {70, 70});
    engine::SetPosition(imgBuyPortraitCoin->object(), {110, 0});
    imgBuyPortraitGem = ViewBuilder::AddPicture(btnBuyPortrait->object(), "imgBuyPortraitGem", UITheme::ICON_GEMS, {70, 70});
    engine::SetPosition(imgBuyPortraitGem->object(), {110, 0});
    lblBuyPortraitPrice = Place(ViewBuilder::AddLabel(btnBuyPortrait->object(), "lblBuyPortraitPrice", "",
                                                      UITheme::BUTTON_TEXT_SIZE, {150, 100}),
                                {225, 0});
    lblBuyPortraitPrice->alignment = engine::TextAlign::Left;

    btnEquipPortrait = ViewBuilder::AddButton(panel, "btnEquipPortrait", "", UITheme::BUTTON_SECONDARY, BUTTON);
    engine::SetPosition(btnEquipPortrait->object(), {0, BUTTONS_Y});
    lblSelectPortrait = ViewBuilder::AddLabel(btnEquipPortrait->object(), "lblSelectPortrait", "", UITheme::BUTTON_TEXT_SIZE,
                                              {600, 100});
    lblSelectPortrait->fontFamily = UITheme::FONT_TITLE;
    lblCurrentSelectedPortrait =
        Place(ViewBuilder::AddLabel(panel, "lblCurrentSelectedPortrait", "", 50, {640, 90}), {0, BUTTONS_Y});
    lblCurrentSelectedPortrait->fontFamily = UITheme::FONT_TITLE;
    lblCurrentSelectedPortrait->color = CURRENT;

    lblPortraitMessage = Place(ViewBuilder::AddLabel(panel, "lblPortraitMessage", "", 36, {960, 64}), {0, 120});
    lblPortraitMessage->color = MESSAGE;
    lblPortraitMessage->autoSize = true;
    UI::Show(lblPortraitMessage, false);

    // 7 cards of 130 and 6 gaps of 10 make 970. The backing is 1010 wide, so 20 of it shows on
    // either side.
    const float gridWidth = COLUMNS * CARD_SIZE + (COLUMNS - 1) * 10;
    ViewBuilder::AddShape(panel, "imgPortraitsBack", {gridWidth + 40, 880}, {0, -345}, GRID_BACK, UITheme::CORNER_RADIUS);
    cardsContainerPortraits = panel->CreateChild("cardsContainerPortraits");
    // The height holds six rows: 6 * 130 + 5 * 10 = 830; a seventh would need 970.
    engine::SetSize(cardsContainerPortraits, {gridWidth, 860});
    engine::SetPosition(cardsContainerPortraits, {0, -345});
    auto* grid = cardsContainerPortraits->AddComponent<engine::GridLayout>();
    grid->cellSize = {CARD_SIZE, CARD_SIZE};
    grid->cellSpacing = {10, 10};
    grid->columns = COLUMNS;

    // Filled by position in the order of PublicFields; the three buttons share one type, so a swap
    // would still compile.
    Fields = {btnBack, btnBuyPortrait, btnEquipPortrait, {cardsContainerPortraits}};
}

void UIPortraitSelectionPanel::OnShow() {
    const auto& texts = Global::ApplicationStrings.PortraitSelection;
    UI::SetText(lblTitle, texts.Title);
    UI::SetText(lblSelectPortrait, texts.SelectPortrait);
    UI::SetText(lblBuyPortrait, texts.BuyPortrait);
    UI::SetText(lblCurrentSelectedPortrait, texts.CurrentSelectedPortrait);
    // A message left from the last visit must not greet the player.
    ShowMessage("");
}

MenuScreenManager* UIPortraitSelectionPanel::Controller() const {
    return GameManager::PortraitSelection();
}

// The flags leave three cases: not bought shows the buy button, bought but not equipped the equip
// button, bought and equipped the caption. IsEquipped counts for nothing until IsBought is set.
void UIPortraitSelectionPanel::SetCurrentPortraitAndSelectedButton(const PortraitCatalogElement& portrait,
                                                                   const engine::Sprite& heroSprite, bool canBuy) {
    UI::Show(lblCurrentSelectedPortrait, portrait.IsBought && portrait.IsEquipped);
    UI::Show(btnEquipPortrait, portrait.IsBought && !portrait.IsEquipped);
    portraitCurrent.SetPicture(heroSprite);
    portraitCurrent.SetOwned(portrait.IsBought);
    portraitCurrent.SetHighlighted(true);
    UI::Show(btnBuyPortrait, !portrait.IsBought);
    // A portrait the player cannot buy keeps its button in sight, with the price, but disabled.
    UI::SetInteractable(btnBuyPortrait, !portrait.IsBought && canBuy);
    UI::Show(imgBuyPortraitCoin, portrait.Currency == BaseEnums::Currency::Coins);
    UI::Show(imgBuyPortraitGem, portrait.Currency == BaseEnums::Currency::Gems);
    UI::SetText(lblBuyPortraitPrice, std::to_string(portrait.Price));
}

void UIPortraitSelectionPanel::ShowMessage(const std::string& message) {
    UI::SetText(lblPortraitMessage, message);
    UI::Show(lblPortraitMessage, !message.empty());
}
