// Sections:
//   - layout helpers
//   - BuildContent: the screen's widgets
//   - life cycle: InitPanel, DisposePanel, Back
//   - the hero shown: InitPanelData, UpdateHeroInfo, skins, messages, rarity text

#include "game/screens/customize/UICustomizePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/records/BaseEnums.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/rules/ExperienceRules.h"
#include "game/screens/cards/CardLook.h"
#include "game/screens/catalog/CatalogManager.h"
#include "game/screens/catalog/UICatalogPanel.h"
#include "game/screens/customize/CustomizeManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <algorithm>
#include <cmath>

namespace UI = Halvane::Utils::UserInterface;

namespace {

constexpr engine::Color SHEET = engine::Color::Rgb(0x16233A);
constexpr engine::Color PICTURE_RIM = engine::Color::Rgb(0xF5C243);
constexpr engine::Color LEVEL_BADGE = engine::Color::Rgb(0x3B5186);
constexpr engine::Color STATS_BACK = engine::Color::Rgb(0x0B1426, 0xC8);
constexpr engine::Color BUY = engine::Color::Rgb(0x45B552);
constexpr engine::Color MESSAGE = engine::Color::Rgb(0xFFB4A8);
constexpr engine::Vec2 PURCHASE_BUTTON{760, 130};
// The hero's buy button and the level-up button share this row. ShowHeroPurchaseButtons shows the
// first only for a hero not yet bought and the second only for a bought one.
constexpr float BUTTONS_Y = -505;
// The skin's buy button, its select button and the caption for the equipped skin share this row;
// ShowHeroPurchaseButtons chooses between them.
constexpr float SKIN_BUTTONS_Y = -650;
// The level badge and the experience bar beside it.
constexpr float LEVEL_Y = -165;

// Returns the label it moved, so a label can be created, placed and stored in one expression.
engine::Label* Place(engine::Label* label, engine::Vec2 at) {
    engine::SetPosition(label->object(), at);
    return label;
}

// A purchase button: the caption on the left, the currency's picture and the price on the right.
engine::Button* AddPurchaseButton(engine::Object* parent, const std::string& name, float y, engine::Color color,
                                  engine::Label** caption, engine::Label** price, engine::Image** coin,
                                  engine::Image** gem) {
    engine::Button* button = ViewBuilder::AddButton(parent, name, "", color, PURCHASE_BUTTON);
    engine::SetPosition(button->object(), {0, y});
    *caption = ViewBuilder::AddLabel(button->object(), ViewBuilder::CaptionName(name), "", UITheme::BUTTON_TEXT_SIZE,
                                     {400, 110});
    (*caption)->autoSize = true;
    (*caption)->fontFamily = UITheme::FONT_TITLE;
    Place(*caption, {-150, 0});
    // Drops the three-letter "btn" prefix to name the children: "btnBuyHero" gives "BuyHero", and
    // so "imgBuyHeroCoin" and "lblBuyHeroPrice". Names passed in must keep that prefix.
    const std::string stem = name.substr(3);
    // A null coin or gem pointer means the button never needs that currency, and no picture is
    // made for it.
    if (coin != nullptr) {
        *coin = ViewBuilder::AddPicture(button->object(), "img" + stem + "Coin", UITheme::ICON_COINS, {70, 70});
        engine::SetPosition((*coin)->object(), {110, 0});
    }
    if (gem != nullptr) {
        *gem = ViewBuilder::AddPicture(button->object(), "img" + stem + "Gem", UITheme::ICON_GEMS, {70, 70});
        // The gem lies exactly where the coin does, so a button with both needs SetPriceCurrency
        // to show the right one.
        engine::SetPosition((*gem)->object(), {110, 0});
    }
    *price = ViewBuilder::AddLabel(button->object(), "lbl" + stem + "Price", "", UITheme::BUTTON_TEXT_SIZE, {210, 100});
    (*price)->autoSize = true;
    (*price)->alignment = engine::TextAlign::Left;
    Place(*price, {265, 0});
    return button;
}

// Makes one column of the stats box: the caption is returned, and the value below it comes back
// through the out parameter. Both are centred on x.
engine::Label* AddStat(engine::Object* parent, const std::string& name, float x, engine::Label** value) {
    engine::Label* caption = Place(ViewBuilder::AddLabel(parent, name, "", 36, {300, 56}), {x, -315});
    caption->color = UITheme::TEXT_MUTED;
    caption->autoSize = true;
    *value = Place(ViewBuilder::AddLabel(parent, name + "Value", "", 50, {300, 64}), {x, -370});
    (*value)->fontFamily = UITheme::FONT_TITLE;
    return caption;
}

// All the badges lie on the same spot under the rarity text, so only the matching one may be
// visible. The corner radius of 32 is half the height of 64, which rounds the ends fully.
engine::Image* AddRarityBadge(engine::Object* parent, const std::string& name, engine::Color color) {
    return ViewBuilder::AddShape(parent, name, {320, 64}, {0, 470}, color, 32);
}

// Each picture is tested on its own, so a currency that is neither coins nor gems hides both and
// leaves a bare price.
void SetPriceCurrency(engine::Image* coin, engine::Image* gem, const std::string& currency) {
    UI::Show(coin, currency == BaseEnums::Currency::Coins);
    UI::Show(gem, currency == BaseEnums::Currency::Gems);
}

// Takes 64 bits so that prices, attack, defence and the rounded hit points can all go through the
// same formatting.
std::string Dotted(std::int64_t value) {
    return Halvane::Utils::String::GetDottedNumber(value);
}

} // namespace

// Creates the widgets with empty texts; the words and numbers are set when a hero is opened, by
// InitPanel and the update methods. Positions are measured from the panel's centre, with y growing
// upwards.
void UICustomizePanel::BuildContent(engine::Object* content) {
    // The widgets lie at fixed places on the panel, not in the kit's column; the sheet stops under
    // the top menu, which stays readable and takes its own taps over the panel.
    engine::Object* panel = object();
    // The panel's own background covers the top menu's band too, so it is made clear and stops
    // taking taps. The sheet below takes over both jobs for the rest of the screen.
    if (auto* fill = panel->GetComponent<engine::Image>()) {
        fill->color = engine::Color::Clear();
        fill->raycastTarget = false;
    }
    // The sheet is shorter than the canvas by the menu's height and moved down by half of it,
    // which keeps its foot on the canvas' foot. With a menu of 200 the centre moves to -100 and
    // the top edge ends 200 below the canvas' top.
    engine::Image* sheet = ViewBuilder::AddShape(panel, "imgSheet", {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT - UITheme::TOP_MENU_HEIGHT},
                                                 {0, -UITheme::TOP_MENU_HEIGHT / 2}, SHEET);
    sheet->raycastTarget = true;
    // The kit's title is already on the panel, so the sheet added after it has to move to the
    // front of the sibling list to lie behind it.
    sheet->object()->SetAsFirstSibling();
    lblTitle = panel->Find("lblTitle")->GetComponent<engine::Label>();
    // The kit's column keeps only the back button, at the bottom, as wide as on the other screens.
    engine::Button* btnBack = BackButton();
    engine::SetSize(content, UITheme::BUTTON_SIZE);
    engine::SetPosition(content, {0, -875});

    lblHeroName = Place(ViewBuilder::AddLabel(panel, "lblHeroName", "", 64, {900, 90}), {0, 560});
    lblHeroName->fontFamily = UITheme::FONT_TITLE;
    lblHeroName->autoSize = true;
    // One badge for each rarity, differing only in name and colour; InitPanelData shows the one
    // that matches the hero.
    imgRarityCommon = AddRarityBadge(panel, "imgRarityCommon", engine::Color::Rgb(0x7C8796));
    imgRarityUncommon = AddRarityBadge(panel, "imgRarityUncommon", engine::Color::Rgb(0x3E9E52));
    imgRarityRare = AddRarityBadge(panel, "imgRarityRare", engine::Color::Rgb(0x3B7BD9));
    imgRarityEpic = AddRarityBadge(panel, "imgRarityEpic", engine::Color::Rgb(0x8E4CC9));
    imgRarityLegendary = AddRarityBadge(panel, "imgRarityLegendary", engine::Color::Rgb(0xD9902B));
    lblRarity = Place(ViewBuilder::AddLabel(panel, "lblRarity", "", 38, {300, 60}), {0, 470});
    lblRarity->autoSize = true;

    // Two circles, each with a radius of half its side. The back is 20 smaller than the rim, which
    // leaves a ring 10 wide around the picture.
    ViewBuilder::AddShape(panel, "imgHeroRim", {460, 460}, {0, 200}, PICTURE_RIM, 230);
    ViewBuilder::AddShape(panel, "imgHeroBack", {440, 440}, {0, 200}, ScreenTheme::PORTRAIT_BACK, 220);
    // Starts without a picture; ShowHeroSkinSprite supplies one for the skin being shown.
    imgHero = ViewBuilder::AddPicture(panel, "imgHero", "", HERO_PICTURE_SIZE);
    engine::SetPosition(imgHero->object(), {0, 200});
    btnPrevSkin = ViewBuilder::AddButton(panel, "btnPrevSkin", "", UITheme::BUTTON_SECONDARY, {240, 120});
    engine::SetPosition(btnPrevSkin->object(), {-400, 200});
    lblPrevSkin = ViewBuilder::AddLabel(btnPrevSkin->object(), "lblPrevSkin", "", 36, {224, 100});
    // One line, smaller if need be: "Successivo" must not break inside the word.
    lblPrevSkin->wordWrap = false;
    lblPrevSkin->autoSize = true;
    btnNextSkin = ViewBuilder::AddButton(panel, "btnNextSkin", "", UITheme::BUTTON_SECONDARY, {240, 120});
    engine::SetPosition(btnNextSkin->object(), {400, 200});
    lblNextSkin = ViewBuilder::AddLabel(btnNextSkin->object(), "lblNextSkin", "", 36, {224, 100});
    // One line, smaller if need be: "Successivo" must not break inside the word.
    lblNextSkin->wordWrap = false;
    lblNextSkin->autoSize = true;
    lblSkinIndex = Place(ViewBuilder::AddLabel(panel, "lblSkinIndex", "", 40, {300, 56}), {0, -65});
    lblOwnedSkins = Place(ViewBuilder::AddLabel(panel, "lblOwnedSkins", "", 36, {700, 52}), {0, -110});
    lblOwnedSkins->color = UITheme::TEXT_MUTED;

    ViewBuilder::AddShape(panel, "imgLevelBadge", {120, 120}, {-400, LEVEL_Y}, LEVEL_BADGE, 60);
    lblHeroLevel = Place(ViewBuilder::AddLabel(panel, "lblHeroLevel", "", 54, {110, 90}), {-400, LEVEL_Y});
    lblHeroLevel->fontFamily = UITheme::FONT_TITLE;
    lblHeroLevel->autoSize = true;
    imgMaxLevel = ViewBuilder::AddPicture(panel, "imgMaxLevel", "twemoji/2b50", {64, 64});
    // Sits 50 right of and 50 above the badge's centre, on its upper right edge. UpdateHeroInfo
    // shows it only at the top level.
    engine::SetPosition(imgMaxLevel->object(), {-350, LEVEL_Y + 50});
    // The hero cards' experience bar, its figure inside the bar rather than across a thin track.
    const CardLook::ExpBar exp = CardLook::AddExpBar(panel, {600, 44}, LEVEL_Y);
    // The bar and its figure get the same centre. At 600 wide around x 40 the bar runs from -260
    // to 340, clear of the level badge, whose right edge is at -340.
    for (engine::Object* part : {exp.slider->object(), exp.label->object()}) {
        engine::SetPosition(part, {40, LEVEL_Y});
    }
    sliderExp = exp.slider;
    imgExpFill = exp.fill;
    lblCurrentExp = exp.label;
    ImgMaxExp = exp.maxMark;

    // The heading inside the box's top edge, clear of the captions under it; the box clear of the
    // level badge above it and of the purchase button below.
    ViewBuilder::AddShape(panel, "imgStatsBack", {960, 196}, {0, -329}, STATS_BACK, UITheme::CORNER_RADIUS);
    // The box runs from y -231 down to -427. The heading takes -234 to -278 and the captions start
    // at -287, while the badge above ends at -225 and the button below starts at -440. Moving one
    // of these means checking the others.
    lblStats = Place(ViewBuilder::AddLabel(panel, "lblStats", "", 34, {300, 44}), {-300, -256});
    lblStats->color = UITheme::TEXT_MUTED;
    lblStats->alignment = engine::TextAlign::Left;
    lblHeroAtk = AddStat(panel, "lblHeroAtk", -300, &lblHeroAtkValue);
    lblHeroDef = AddStat(panel, "lblHeroDef", 0, &lblHeroDefValue);
    lblHeroHp = AddStat(panel, "lblHeroHp", 300, &lblHeroHpValue);

    btnBuyHero = AddPurchaseButton(panel, "btnBuyHero", BUTTONS_Y, BUY, &lblBuyHero, &lblBuyHeroPrice,
                                   &imgBuyHeroCoin, &imgBuyHeroGem);
    // Levels are always paid in coins.
    engine::Image* levelUpCoin = nullptr;
    // Passing a coin pointer is what makes the helper add the picture. It is never switched
    // afterwards, so the pointer is not kept in a field.
    btnLevelUp = AddPurchaseButton(panel, "btnLevelUp", BUTTONS_Y, UITheme::BUTTON, &lblLevelUp, &lblLevelUpPrice,
                                   &levelUpCoin, nullptr);
    btnBuySkin = AddPurchaseButton(panel, "btnBuySkin", SKIN_BUTTONS_Y, BUY, &lblBuySkin, &lblBuySkinPrice,
                                   &imgBuySkinCoin, &imgBuySkinGem);
    btnSelectSkin = ViewBuilder::AddButton(panel, "btnSelectSkin", "", UITheme::BUTTON_SECONDARY, PURCHASE_BUTTON);
    engine::SetPosition(btnSelectSkin->object(), {0, SKIN_BUTTONS_Y});
    lblSelectSkin = ViewBuilder::AddLabel(btnSelectSkin->object(), "lblSelectSkin", "", UITheme::BUTTON_TEXT_SIZE,
                                          {700, 110});
    lblSelectSkin->fontFamily = UITheme::FONT_TITLE;
    // A plain label in the select button's place, because an equipped skin leaves nothing to
    // press.
    lblCurrentSelectedSkin =
        Place(ViewBuilder::AddLabel(panel, "lblCurrentSelectedSkin", "", 46, {700, 80}), {0, SKIN_BUTTONS_Y});
    lblCurrentSelectedSkin->fontFamily = UITheme::FONT_TITLE;
    lblCurrentSelectedSkin->color = PICTURE_RIM;

    lblPurchaseMessage = Place(ViewBuilder::AddLabel(panel, "lblPurchaseMessage", "", 36, {960, 70}), {0, -760});
    lblPurchaseMessage->color = MESSAGE;
    lblPurchaseMessage->autoSize = true;
    // Hidden until ShowMessage gets a text to show.
    UI::Show(lblPurchaseMessage, false);

    // Values are matched to the fields by position, and since they are all buttons a swapped pair
    // would still compile. Keep this list in step with the struct.
    Fields = {btnLevelUp, btnBuyHero, btnBuySkin, btnSelectSkin, btnBack, btnNextSkin, btnPrevSkin};
}

MenuScreenManager* UICustomizePanel::Controller() const {
    return GameManager::Customize();
}

// Runs only the kit's own set-up and fills in no hero; the overload taking a hero does that.
void UICustomizePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    MenuScreenPanel::InitPanel(hub, switcher);
}

// Opens the panel for one hero: the screen is shown, the hero's data and the fixed captions are
// filled in, and the controller starts last. What the controller writes to the panel during Init
// therefore is not overwritten by the values set here.
void UICustomizePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher, CatalogHeroElement& hero,
                                 const LevelUpVariants& levelUpVariants) {
    ShowScreen(hub, switcher);
    InitPanelData(hero, levelUpVariants);
    const auto& texts = Global::ApplicationStrings.Customize;
    UI::Show(Fields.BtnBack, true);
    UI::SetText(lblPrevSkin, texts.PrevSkin);
    UI::SetText(lblNextSkin, texts.NextSkin);
    UI::SetText(lblStats, texts.Stats);
    UI::SetText(lblHeroAtk, texts.Atk);
    UI::SetText(lblHeroDef, texts.Def);
    UI::SetText(lblHeroHp, texts.Hp);
    // Clears the message left from the hero shown before.
    ShowMessage("");
    // The controller gets the same hero record that was passed in, not a copy made here, along
    // with the variants the panel has just displayed.
    GameManager::Customize()->Init(hero, levelUpVariants);
}

// Closing returns the player to the catalog: the kit closes this panel, then only the top menu and
// the catalog are left showing, and the catalog's controller is initialised again.
void UICustomizePanel::DisposePanel() {
    MenuScreenPanel::DisposePanel();
    if (panelsManager != nullptr && GameManager::_customPanels != nullptr) {
        panelsManager->ShowThesePanelsOnly(
            {GameManager::_customPanels->TopMenuPanel, GameManager::_customPanels->CatalogPanel});
    }
    // Runs even when the panel switch above was skipped, since it depends only on the catalog's
    // controller.
    if (GameManager::Catalog() != nullptr) {
        GameManager::Catalog()->Init();
    }
}

// Leaving by the back button takes the same path as closing, so the catalog is brought back in
// both cases.
void UICustomizePanel::Back() {
    DisposePanel();
}

// Fills in what depends on the hero but not on the skin being looked at. The skin's price, the
// visibility of the buttons and whether they can be pressed are left to ShowHeroPurchaseButtons.
void UICustomizePanel::InitPanelData(const CatalogHeroElement& hero, const LevelUpVariants& levelUpVariants) {
    const auto& texts = Global::ApplicationStrings.Customize;
    UI::SetText(lblTitle, texts.Title);
    // A hero may come without settings; its rarity is then an empty string.
    const std::string rarity = hero.Settings ? hero.Settings->Rarity : std::string();
    using Rarity = CustomEnums::HeroRarity;
    // Every badge is set on each call, shown or hidden, so the one from the previous hero cannot
    // stay visible. A rarity matching none of them shows no badge.
    UI::Show(imgRarityCommon, rarity == Rarity::Common);
    UI::Show(imgRarityUncommon, rarity == Rarity::Uncommon);
    UI::Show(imgRarityRare, rarity == Rarity::Rare);
    UI::Show(imgRarityEpic, rarity == Rarity::Epic);
    UI::Show(imgRarityLegendary, rarity == Rarity::Legendary);
    UI::SetText(lblRarity, GetRarityText(rarity));
    UpdateHeroInfo(hero);
    UI::SetText(lblHeroName, hero.Name);
    UI::SetText(lblLevelUpPrice, Dotted(levelUpVariants.LevelUpPrice));
    UI::SetText(lblBuyHeroPrice, Dotted(hero.Price));
    SetPriceCurrency(imgBuyHeroCoin, imgBuyHeroGem, hero.Currency);
    UI::SetText(lblBuyHero, texts.BuyHero);
    UI::SetText(lblBuySkin, texts.BuySkin);
    UI::SetText(lblSelectSkin, texts.SelectSkin);
    UI::SetText(lblLevelUp, texts.LevelUp);
    UI::SetText(lblCurrentSelectedSkin, texts.CurrentSelectedSkin);
}

// Refreshes the level, experience and stats from the record alone, so it can run again after a
// level-up without touching the name, prices or captions. The record must have its Stats, which
// are read without a check.
void UICustomizePanel::UpdateHeroInfo(const CatalogHeroElement& hero) {
    const ::Stats& stats = *hero.Stats;
    const bool maxLevel = stats.Level >= MAX_HERO_LEVEL;
    UI::SetText(lblHeroLevel, std::to_string(stats.Level));
    const float percentage = ExperienceRules::GetHeroExpPercentage(stats.Level, stats.Exp);
    // The percentage is on a scale of 0 to 100 and the bar takes 0 to 1: 45 fills 0.45 of it, and
    // values outside the range are held at the ends. At the top level the bar is full whatever the
    // experience says.
    const float filled = maxLevel ? 1.0f : std::clamp(percentage / 100.0f, 0.0f, 1.0f);
    CardLook::SetExpValue(sliderExp, imgExpFill, filled);
    UI::Show(sliderExp, true);
    // Rounded to a whole number, so 45.6 reads "46%". The top level has a fixed text, to agree
    // with the full bar.
    UI::SetText(lblCurrentExp, maxLevel ? "100%" : std::to_string(static_cast<int>(std::nearbyint(percentage))) + "%");
    UI::Show(ImgMaxExp, maxLevel);
    UI::Show(imgMaxLevel, maxLevel);
    UI::SetText(lblHeroAtkValue, Dotted(stats.Atk));
    UI::SetText(lblHeroDefValue, Dotted(stats.Def));
    // Hit points are fractional, so they are rounded before formatting: 1234.6 is shown as 1235.
    // Attack and defence need no such step.
    UI::SetText(lblHeroHpValue, Dotted(static_cast<std::int64_t>(std::nearbyint(stats.Hp))));
}

// Combines ownership, read from the record, with affordability, which the caller has already
// worked out in the three canBuy flags. Ownership mostly decides what is visible and affordability
// what can be pressed. It has to run again after a purchase, an equip or a change of the skin
// shown.
void UICustomizePanel::ShowHeroPurchaseButtons(const CatalogHeroElement& hero, const std::string& showingSkinId,
                                               const LevelUpVariants& levelUpVariants, bool canBuyHero,
                                               bool canBuySkin, bool canBuyLevelUp) {
    UI::Show(btnBuyHero, !hero.IsBought);
    // A hero the player cannot afford keeps its button, greyed, so the price can still be read.
    UI::SetInteractable(btnBuyHero, !hero.IsBought && canBuyHero);

    auto skin = std::find_if(hero.Skins.begin(), hero.Skins.end(),
                             [&](const Skin& candidate) { return candidate.Id == showingSkinId; });
    // An id that is not among the hero's skins hides the whole skin row; the hero and level-up
    // buttons are still set as usual.
    if (skin == hero.Skins.end()) {
        UI::Show(btnBuySkin, false);
        UI::Show(btnSelectSkin, false);
        UI::Show(imgBuySkinCoin, false);
        UI::Show(imgBuySkinGem, false);
        UI::Show(lblCurrentSelectedSkin, false);
    } else {
        // Skins are sold only for a hero already owned. For an unowned hero this is false, as are
        // the conditions for the select button, the equipped caption and the level-up button,
        // which leaves the hero's own buy button alone.
        const bool skinForSale = hero.IsBought && !skin->IsBought;
        UI::Show(btnBuySkin, skinForSale);
        UI::SetInteractable(btnBuySkin, skinForSale && canBuySkin);
        SetPriceCurrency(imgBuySkinCoin, imgBuySkinGem, skin->Currency);
        UI::SetText(lblBuySkinPrice, std::to_string(skin->Price));
        // Without a controller no skin counts as equipped, so an owned skin then offers the select
        // button.
        const bool equipped = GameManager::Customize() != nullptr &&
                              GameManager::Customize()->GetSelectedSkinId(hero.Id) == showingSkinId;
        UI::Show(lblCurrentSelectedSkin, equipped && hero.IsBought);
        // For an owned hero and an owned skin that is not equipped, skinForSale is false and the
        // caption is hidden, so only this button shows in the row. Once the skin is equipped, the
        // caption replaces it.
        UI::Show(btnSelectSkin, !equipped && hero.IsBought && skin->IsBought);
    }

    // At the top level the button disappears instead of being greyed, because there is no further
    // level to pay for. One level below, it is still shown.
    const bool canLevel = hero.IsBought && hero.Stats->Level < MAX_HERO_LEVEL;
    UI::Show(btnLevelUp, canLevel);
    UI::SetInteractable(btnLevelUp, hero.IsBought && canBuyLevelUp);
    // Written here as well as in InitPanelData, because the price changes with the level and the
    // variants passed in may be newer than those the panel opened with.
    UI::SetText(lblLevelUpPrice, Dotted(levelUpVariants.LevelUpPrice));
}

// An empty sprite leaves the current picture in place, so a skin without a picture does not blank
// the hero.
void UICustomizePanel::ShowHeroSkinSprite(const engine::Sprite& heroSprite) {
    if (heroSprite.Empty() || imgHero == nullptr) {
        return;
    }
    imgHero->sprite = heroSprite;
    // White leaves the sprite's own colours untinted.
    imgHero->color = engine::Color::White();
    UI::Show(imgHero, true);
}

// Both numbers are printed as passed, with no 1 added to the index: 2 and 5 read "2/5". The caller
// has to count from 1 for the first skin to read as 1.
void UICustomizePanel::ShowHeroSkinIdex(std::int32_t currentSkinIndex, std::int32_t skinsNumber) {
    UI::SetText(lblSkinIndex, std::to_string(currentSkinIndex) + "/" + std::to_string(skinsNumber));
    // With one skin the arrows would show the same picture again: greyed, they say so before a tap.
    UI::SetInteractable(btnPrevSkin, skinsNumber > 1);
    UI::SetInteractable(btnNextSkin, skinsNumber > 1);
}

// Both counts come from the caller, so this has to be called again after a skin is bought. With 3
// and 5 the line ends in "3/5".
void UICustomizePanel::ShowOwnedSkins(std::int32_t ownedSkins, std::int32_t skinsNumber) {
    UI::SetText(lblOwnedSkins, Global::ApplicationStrings.Customize.OwnedSkins + " " + std::to_string(ownedSkins) +
                                   "/" + std::to_string(skinsNumber));
}

// An empty message hides the label, so the same call both shows and clears a message.
void UICustomizePanel::ShowMessage(const std::string& message) {
    UI::SetText(lblPurchaseMessage, message);
    UI::Show(lblPurchaseMessage, !message.empty());
}

// The words come from the catalog's texts and not from the customize screen's own, so both can
// name a rarity alike.
std::string UICustomizePanel::GetRarityText(const std::string& heroRarity) {
    const auto& texts = Global::ApplicationStrings.Catalog;
    using Rarity = CustomEnums::HeroRarity;
    if (heroRarity == Rarity::Common) {
        return texts.Common;
    }
    if (heroRarity == Rarity::Uncommon) {
        return texts.Uncommon;
    }
    if (heroRarity == Rarity::Rare) {
        return texts.Rare;
    }
    if (heroRarity == Rarity::Epic) {
        return texts.Epic;
    }
    if (heroRarity == Rarity::Legendary) {
        return texts.Legendary;
    }
    // An unknown rarity gives an empty text, in line with InitPanelData showing no badge for it.
    return {};
}
