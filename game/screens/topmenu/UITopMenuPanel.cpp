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

namespace UI = Halvane::Utils::UserInterface;

namespace {

constexpr float STRIP_Y = engine::CANVAS_HEIGHT / 2.0f - UITheme::TOP_MENU_HEIGHT / 2;

engine::Image* AddStripBackground(engine::Object* parent, const char* name, engine::Color color) {
    engine::Object* object = parent->CreateChild(name);
    engine::SetSize(object, {engine::CANVAS_WIDTH, UITheme::TOP_MENU_HEIGHT});
    return object->AddComponent<engine::Image>(color);
}

// A currency's picture, its amount and its "+" button, centred at x.
engine::Label* AddCurrency(engine::Object* parent, const char* labelName, const char* buttonName,
                           const char* icon, float x, engine::Button** button) {
    engine::Image* picture = ViewBuilder::AddPicture(parent, std::string(labelName) + "Icon", icon, {80, 80});
    engine::SetPosition(picture->object(), {x - 120, 0});
    engine::Label* amount = ViewBuilder::AddLabel(parent, labelName, "0", UITheme::BODY_SIZE, {140, 90});
    engine::SetPosition(amount->object(), {x, 0});
    amount->alignment = engine::TextAlign::Right;
    *button = ViewBuilder::AddButton(parent, buttonName, "+", UITheme::BUTTON, {80, 80});
    engine::SetPosition((*button)->object(), {x + 115, 0});
    return amount;
}

} // namespace

void UITopMenuPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    panel = object()->CreateChild("panel");
    engine::SetSize(panel, {engine::CANVAS_WIDTH, UITheme::TOP_MENU_HEIGHT});
    engine::SetPosition(panel, {0, STRIP_Y});
    imgBackgroundCommon = AddStripBackground(panel, "imgBackgroundCommon", UITheme::STRIP);
    imgBackgroundHome =
        AddStripBackground(panel, "imgBackgroundHome", UITheme::DIALOG_TITLE_BAR.WithAlpha(0.85f));

    btnPortraitSelection =
        ViewBuilder::AddButton(panel, "btnPortraitSelection", "", UITheme::BUTTON_SECONDARY, {130, 130});
    engine::SetPosition(btnPortraitSelection->object(), {-470, 0});
    playerPortrait =
        ViewBuilder::AddPicture(panel, "playerPortrait", UITheme::ICON_PORTRAIT, {100, 100})->object();
    engine::SetPosition(playerPortrait, {-470, 0});
    lblPlayerName = ViewBuilder::AddLabel(panel, "lblPlayerName", "Player", 34, {160, 60});
    engine::SetPosition(lblPlayerName->object(), {-320, 0});

    lblCoins = AddCurrency(panel, "lblCoins", "bntAddCoins", UITheme::ICON_COINS, -70, &bntAddCoins);
    lblGems = AddCurrency(panel, "lblGems", "bntAddGems", UITheme::ICON_GEMS, 270, &bntAddGems);

    btnSettings = ViewBuilder::AddButton(panel, "btnSettings", "", UITheme::BUTTON_SECONDARY, {110, 110});
    engine::SetPosition(btnSettings->object(), {480, 0});
    ViewBuilder::AddPicture(btnSettings->object(), "imgSettings", UITheme::ICON_SETTINGS, {80, 80});
}

void UITopMenuPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    Fields = {bntAddCoins, bntAddGems, btnPortraitSelection, btnSettings};
    ShowPanel();
    GameManager::TopMenu()->Init();
}

void UITopMenuPanel::DisposePanel() {
    HidePanel();
    GameManager::TopMenu()->Dispose();
}

void UITopMenuPanel::ShowPanel() {
    if (panelsManager != nullptr) {
        panelsManager->ShowPanels({this});
    }
    for (engine::Button* button : {bntAddCoins, bntAddGems, btnPortraitSelection}) {
        UI::Show(button, true);
        UI::SetEnabled(button, true);
    }
    UI::Show(btnSettings, true);
    ShowCommonBackground();
    UI::Show(panel, true);
}

void UITopMenuPanel::HidePanel() {
    UI::Show(panel, false);
    if (panelsManager != nullptr) {
        panelsManager->HidePanels({this});
    }
}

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

void UITopMenuPanel::ShowProfileInfo(bool show) {
    UI::Show(playerPortrait, show);
    UI::Show(lblPlayerName, show);
}

void UITopMenuPanel::ShowBtnSettings(bool show) {
    UI::Show(btnSettings, show);
}
