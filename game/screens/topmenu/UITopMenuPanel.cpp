/*
 * Builds the strip's widgets once and then shows, hides and rewrites them on request. InitPanel
 * opens the strip in a fixed order: it remembers the hub and switcher, publishes the buttons in
 * Fields, shows the panel and lets the controller fill in the values and attach its handlers. From
 * then on the controller pushes amounts and the portrait in, while other calls swap the two
 * backgrounds or lay the cover over the buttons. All the widgets hang below one panel object, so
 * hiding that hides them together.
 */
#include "game/screens/topmenu/UITopMenuPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <string>

namespace UI = Halvane::Utils::UserInterface;

namespace {

// The strip's centre, half its height below the canvas's upper edge, so the two edges meet.
constexpr float STRIP_Y = engine::CANVAS_HEIGHT / 2.0f - UITheme::TOP_MENU_HEIGHT / 2;
constexpr engine::Color HOME_STRIP = engine::Color::Rgb(0x1C3566, 0xE8);
constexpr engine::Color STRIP_EDGE = engine::Color::Rgb(0xF5C243);
constexpr engine::Color PILL = engine::Color::Rgb(0x0B1426, 0xC8);
constexpr engine::Color ADD_BUTTON = engine::Color::Rgb(0x45B552);
constexpr engine::Color PORTRAIT_FRAME = engine::Color::Rgb(0xF5C243);
constexpr engine::Color PORTRAIT_INSIDE = engine::Color::Rgb(0x2A4A86);

// A currency's pill: its picture, its amount and its "+" button, centred at x.
engine::Label* AddCurrency(engine::Object* parent, const char* labelName, const char* buttonName,
                           const char* icon, float x, engine::Button** button) {
    // The radius 44 is half the height of 88, which makes the ends of the pill round. It is added
    // first so that the picture, amount and button lie over it.
    ViewBuilder::AddShape(parent, (std::string(labelName) + "Pill").c_str(), {320, 88}, {x, 0}, PILL, 44);
    engine::Image* picture = ViewBuilder::AddPicture(parent, std::string(labelName) + "Icon", icon, {84, 84});
    // The picture reaches from x - 167 to x - 83, so it stands 7 out over the pill's left end at x
    // - 160.
    engine::SetPosition(picture->object(), {x - 125, 0});
    engine::Label* amount = ViewBuilder::AddLabel(parent, labelName, "0", UITheme::BODY_SIZE, {170, 80});
    amount->fontFamily = UITheme::FONT_TITLE;
    amount->autoSize = true;
    engine::SetPosition(amount->object(), {x + 5, 0});
    *button = ViewBuilder::AddButton(parent, buttonName, "+", ADD_BUTTON, {76, 76});
    (*button)->GetComponent<engine::Image>()->cornerRadius = 38;
    // 122 plus half of 76 is 160, so the button ends exactly at the pill's right end.
    engine::SetPosition((*button)->object(), {x + 122, 0});
    return amount;
}

engine::Object* AddPortraitWidget(engine::Object* parent, engine::Vec2 at) {
    engine::Object* widget = parent->CreateChild("playerPortrait");
    engine::SetSize(widget, {136, 136});
    engine::SetPosition(widget, at);
    // Two discs, each with a radius of half its size: 136 under 120 leaves a ring 8 wide as the
    // frame.
    ViewBuilder::AddShape(widget, "ImgPortraitSelected", {136, 136}, {0, 0}, PORTRAIT_FRAME, 68);
    ViewBuilder::AddShape(widget, "ImgPortraitBack", {120, 120}, {0, 0}, PORTRAIT_INSIDE, 60);
    ViewBuilder::AddPicture(widget, "ImgPortrait", "", UITopMenuPanel::PORTRAIT_PICTURE_SIZE);
    // The lock and the check mark share the lower right corner, so at most one of them should be
    // visible. On the strip SetProfileInfo hides both.
    engine::SetPosition(ViewBuilder::AddPicture(widget, "ImgLocked", "twemoji/1f512", {50, 50})->object(), {44, -44});
    engine::SetPosition(ViewBuilder::AddPicture(widget, "ImgOwned", "twemoji/2705", {50, 50})->object(), {44, -44});
    // Switched off, so a tap passes on to the strip's btnPortraitSelection the widget lies in.
    engine::Button* select = ViewBuilder::AddButton(widget, "btnSelectPortrait", "", engine::Color::Clear(), {136, 136});
    select->SetEnabled(false);
    return widget;
}

} // namespace

// Creates every widget the other methods use, so it must run before them. The order of creation
// matters: later children lie over earlier ones.
void UITopMenuPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    panel = object()->CreateChild("panel");
    engine::SetSize(panel, {engine::CANVAS_WIDTH, UITheme::TOP_MENU_HEIGHT});
    engine::SetPosition(panel, {0, STRIP_Y});
    imgBackgroundCommon = ViewBuilder::AddShape(panel, "imgBackgroundCommon", {engine::CANVAS_WIDTH, UITheme::TOP_MENU_HEIGHT},
                                   {0, 0}, UITheme::STRIP);
    imgBackgroundHome =
        ViewBuilder::AddShape(panel, "imgBackgroundHome", {engine::CANVAS_WIDTH, UITheme::TOP_MENU_HEIGHT}, {0, 0}, HOME_STRIP);
    // The line is 6 high, so raising its centre by 3 keeps it inside the strip's lower edge.
    ViewBuilder::AddShape(panel, "imgStripEdge", {engine::CANVAS_WIDTH, 6}, {0, -UITheme::TOP_MENU_HEIGHT / 2 + 3}, STRIP_EDGE);

    // The portrait lies in its button, so the whole round picture takes the tap.
    btnPortraitSelection = ViewBuilder::AddButton(panel, "btnPortraitSelection", "", engine::Color::Clear(), {140, 140});
    // From left to right the button covers -532 to -392, the name -383 to -253, and the coin
    // picture starts at -248. Widening one of them means moving its neighbours.
    engine::SetPosition(btnPortraitSelection->object(), {-462, 0});
    playerPortrait = AddPortraitWidget(btnPortraitSelection->object(), {0, 0});
    lblPlayerName = ViewBuilder::AddLabel(panel, "lblPlayerName", "Player", 34, {130, 60});
    lblPlayerName->autoSize = true;
    engine::SetPosition(lblPlayerName->object(), {-318, 0});

    // The coins' "+" ends at -81 + 160 = 79 and the gem picture starts at 256 - 167 = 89, which
    // leaves 10 between them. The gems' "+" ends at 416 and the settings button starts at 432.
    lblCoins = AddCurrency(panel, "lblCoins", "bntAddCoins", UITheme::ICON_COINS, -81, &bntAddCoins);
    // The two pills a little apart, so the gem does not touch the coins' "+", nor the gems' "+" the settings.
    lblGems = AddCurrency(panel, "lblGems", "bntAddGems", UITheme::ICON_GEMS, 256, &bntAddGems);

    btnSettings = ViewBuilder::AddButton(panel, "btnSettings", "", UITheme::BUTTON_SECONDARY, {104, 104});
    btnSettings->GetComponent<engine::Image>()->cornerRadius = 52;
    engine::SetPosition(btnSettings->object(), {484, 0});
    ViewBuilder::AddPicture(btnSettings->object(), "imgSettings", UITheme::ICON_SETTINGS, {72, 72});

    // The last child, over every button of the strip.
    imgModalCover = ViewBuilder::AddShape(panel, "imgModalCover", {engine::CANVAS_WIDTH, UITheme::TOP_MENU_HEIGHT},
                                          {0, 0}, UITheme::DIM);
    // Makes the cover take the taps itself instead of letting them through to the buttons below.
    imgModalCover->raycastTarget = true;
    UI::Show(imgModalCover, false);
}

// Fields must be set before the controller's Init, which attaches its handlers to the buttons
// found there. Remember comes first because ShowPanel needs the switcher.
void UITopMenuPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    Fields = {bntAddCoins, bntAddGems, btnPortraitSelection, btnSettings};
    ShowPanel();
    GameManager::TopMenu()->Init();
}

// The widgets stay in place and only the handlers are detached, so InitPanel can open the strip
// again.
void UITopMenuPanel::DisposePanel() {
    HidePanel();
    GameManager::TopMenu()->Dispose();
}

// Brings back the default look: buttons on and the common background. Whoever wants the home
// background has to ask for it after this call. The modal cover is left as it was.
void UITopMenuPanel::ShowPanel() {
    if (panelsManager != nullptr) {
        panelsManager->ShowPanels({this});
    }
    for (engine::Button* button : {bntAddCoins, bntAddGems, btnPortraitSelection}) {
        UI::Show(button, true);
        UI::SetEnabled(button, true);
    }
    UI::Show(btnSettings, true);
    // The caption beside the portrait is the design's own word, read in the device's language.
    UI::SetText(lblPlayerName, Global::ConstStrings().PlayerCaption());
    ShowCommonBackground();
    UI::Show(panel, true);
}

void UITopMenuPanel::HidePanel() {
    UI::Show(panel, false);
    if (panelsManager != nullptr) {
        panelsManager->HidePanels({this});
    }
}

// Exactly one of the two backgrounds is visible after this method or ShowHomeBackground; both lie
// in the same place.
void UITopMenuPanel::ShowCommonBackground() {
    UI::Show(imgBackgroundCommon, true);
    UI::Show(imgBackgroundHome, false);
}

void UITopMenuPanel::ShowHomeBackground() {
    UI::Show(imgBackgroundHome, true);
    UI::Show(imgBackgroundCommon, false);
}

void UITopMenuPanel::UpdateCoins(std::int64_t coins) {
    UI::SetText(lblCoins, Halvane::Utils::String::GetDottedNumber(coins));
    UI::Show(lblCoins, true);
}

void UITopMenuPanel::UpdateGems(std::int64_t gems) {
    UI::SetText(lblGems, Halvane::Utils::String::GetDottedNumber(gems));
    UI::Show(lblGems, true);
}

// Needs a built portrait widget.
void UITopMenuPanel::SetProfileInfo(const engine::Sprite& playerPortraitPicture) {
    engine::Object* picture = playerPortrait->Find("ImgPortrait");
    if (auto* image = picture != nullptr ? picture->GetComponent<engine::Image>() : nullptr) {
        image->sprite = playerPortraitPicture;
        // White leaves the picture's own colours as they are; the clear colour keeps an image
        // without a picture from showing as a plain square.
        image->color = playerPortraitPicture.Empty() ? engine::Color::Clear() : engine::Color::White();
    }
    UI::Show(picture, true);
    UI::Show(playerPortrait->Find("ImgLocked"), false);
    UI::Show(playerPortrait->Find("ImgOwned"), false);
}

// The picture is read again when hiding as well as when showing, so a newly equipped portrait is
// in place the next time the widget appears.
void UITopMenuPanel::ShowProfileInfo(bool show) {
    UI::Show(playerPortrait, show);
    UI::Show(lblPlayerName, show);
    if (GameManager::TopMenu() != nullptr) {
        GameManager::TopMenu()->SetProfileInfo();
    }
}

void UITopMenuPanel::ShowBtnSettings(bool show) {
    UI::Show(btnSettings, show);
}

// Covers are not counted: a single call with false uncovers the strip, however often it was
// covered.
void UITopMenuPanel::CoverForModal(bool covered) {
    UI::Show(imgModalCover, covered);
}
