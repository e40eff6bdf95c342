/*
 * Builds the battle screen with its pause panel and ties the screen's opening and closing to the
 * match controller. InitPanel prepares the view before it starts the controller, and DisposePanel
 * stops the controller before it hides the view.
 */
#include "game/screens/game/UIGamePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/game/MyGameManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

void UIGamePanel::Build() {
    ViewBuilder::BuildScreen(object(), "Battle");
    btnPause = ViewBuilder::AddButton(object(), "btnPause", "II", UITheme::BUTTON_SECONDARY, {120, 120});
    engine::SetPosition(btnPause->object(), {440, 860});
    pausePanel = object()->CreateChild("pausePanel");
    engine::Object* content = ViewBuilder::BuildDialog(pausePanel, "Pause");
    btnResumeGame = ViewBuilder::AddButton(content, "btnResumeGame", "Resume");
    btnGiveUp = ViewBuilder::AddButton(content, "btnGiveUp", "Give Up", UITheme::BUTTON_CLOSE);
    pausePanel->SetActive(false);
    // Filled by position, so the order must match PublicFields; two swapped buttons would still
    // compile.
    Fields = {btnPause, btnResumeGame, btnGiveUp};
}

void UIGamePanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    // Comes first, since panelsManager is used just below.
    Remember(hub, switcher);
    // A pause panel left open by an earlier match is closed before the screen shows.
    ShowPausePanel(false);
    panelsManager->ShowThesePanelsOnly({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
    GameManager::Game()->Init();
}

void UIGamePanel::DisposePanel() {
    GameManager::Game()->Dispose();
    HidePanel();
}

void UIGamePanel::ShowPausePanel(bool show) {
    Halvane::Utils::UserInterface::Show(pausePanel, show);
}
