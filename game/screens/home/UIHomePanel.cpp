#include "game/screens/home/UIHomePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/home/HomeManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {
constexpr engine::Vec2 HOME_BUTTON_SIZE{620, 104};
}

void UIHomePanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    // Below the logo, which the logo background draws near the top.
    engine::Object* content = object()->CreateChild("Content");
    engine::SetSize(content, {960, 1280});
    engine::SetPosition(content, {0, -250});
    auto* layout = content->AddComponent<engine::VerticalLayout>();
    layout->spacing = 18;
    auto add = [&](const char* name, const char* caption, engine::Color color = UITheme::BUTTON) {
        return ViewBuilder::AddButton(content, name, caption, color, HOME_BUTTON_SIZE);
    };
    btnLevelSelection = add("btnLevelSelection", "Story Mode Battle");
    btnEndlessBattle = add("btnEndlessBattle", "Endless Battle");
    btnDailyLoginRewards = add("btnDailyLoginRewards", "Daily Login Rewards", UITheme::BUTTON_SECONDARY);
    btnDailyQuests = add("btnDailyQuests", "Daily Quests", UITheme::BUTTON_SECONDARY);
    btnWheelRewards = add("btnWheelRewards", "Wheel of Rewards", UITheme::BUTTON_SECONDARY);
    btnShop = add("btnShop", "Shop", UITheme::BUTTON_SECONDARY);
    btnCatalog = add("btnCatalog", "Heroes", UITheme::BUTTON_SECONDARY);
    btnTeam = add("btnTeam", "Team", UITheme::BUTTON_SECONDARY);
    btnLeaderboard = add("btnLeaderboard", "Leaderboard", UITheme::BUTTON_SECONDARY);
    btnLeaderboardReward = add("btnLeaderboardReward", "Leaderboard Reward", UITheme::BUTTON_SECONDARY);
    btnTestAdsSuite = add("btnTestAdsSuite", "");
    Fields = {btnLevelSelection,    btnEndlessBattle, btnDailyLoginRewards,
              btnDailyQuests,       btnWheelRewards,  btnShop,
              btnCatalog,           btnTeam,          btnLeaderboard,
              btnLeaderboardReward, btnTestAdsSuite};
}

void UIHomePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly(
            {panelsManager->Backgrounds->GameBackground, panelsManager->Backgrounds->Logo});
    }
    for (engine::Button* button :
         {btnLeaderboardReward, btnLeaderboard, btnDailyLoginRewards, btnDailyQuests, btnWheelRewards,
          btnLevelSelection, btnEndlessBattle, btnShop, btnCatalog, btnTeam}) {
        UI::Show(button, true);
        UI::Show(ViewBuilder::CaptionOf(button), true);
    }
    UI::Show(btnTestAdsSuite, false);
    GameManager::Menu()->Init();
}

void UIHomePanel::DisposePanel() {
    GameManager::Menu()->Dispose();
}
