#include "game/shell/hub/CommonMethods.h"

#include "game/shell/hub/UILoadingPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"

namespace {

BasePanel* LoadingPanel() {
    return GameManager::_customPanels != nullptr ? GameManager::_customPanels->LoadingPanel : nullptr;
}

} // namespace

void GameManager::CommonMethods::Loader::ShowLoadingPanel() {
    BasePanel* panel = LoadingPanel();
    if (_panelsManager != nullptr && panel != nullptr) {
        _panelsManager->ShowPanels({panel});
    }
}

void GameManager::CommonMethods::Loader::HideLoadingPanel() {
    BasePanel* panel = LoadingPanel();
    if (_panelsManager != nullptr && panel != nullptr) {
        _panelsManager->HidePanels({panel});
    }
}
