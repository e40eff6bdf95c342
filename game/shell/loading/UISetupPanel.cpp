#include "game/shell/loading/UISetupPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/loading/SetupManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UISetupPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    lblLoading = ViewBuilder::AddLabel(object(), "lblLoading", "Loading...", UITheme::TITLE_SIZE, {900, 140});
    engine::SetPosition(lblLoading->object(), {0, -560});
}

void UISetupPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->SplashBackground});
    }
    GameManager::Setup()->Init();
}

void UISetupPanel::DisposePanel() {
    GameManager::Setup()->Dispose();
    HidePanel();
}
