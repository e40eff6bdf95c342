/*
 * Keeps the shared loading overlay up while at least one caller holds it. Show and hide both find
 * the current panel, adjust one static count tied to that panel and pass the result to the panel
 * switcher.
 */
#include "game/shell/hub/CommonMethods.h"

#include "game/shell/loading/UILoadingPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"

#include "engine/core/Ref.h"

namespace {

BasePanel* LoadingPanel() {
    return GameManager::_customPanels != nullptr ? GameManager::_customPanels->LoadingPanel : nullptr;
}

// The holds of one overlay panel; another panel (a new scene) starts from none.
struct OverlayHolds {
    engine::Ref<BasePanel> panel;
    int count = 0;
};

// Asking about a different panel resets the record: with 2 holds left on the old panel, the first
// show on a new one counts 1.
OverlayHolds& HoldsOf(BasePanel* panel) {
    static OverlayHolds holds;
    if (holds.panel.get() != panel) {
        holds = {panel, 0};
    }
    return holds;
}

} // namespace

void GameManager::CommonMethods::Loader::ShowLoadingPanel() {
    BasePanel* panel = LoadingPanel();
    if (_panelsManager == nullptr || panel == nullptr) {
        return;
    }
    ++HoldsOf(panel).count;
    _panelsManager->ShowPanels({panel});
}

void GameManager::CommonMethods::Loader::HideLoadingPanel() {
    BasePanel* panel = LoadingPanel();
    if (_panelsManager == nullptr || panel == nullptr) {
        return;
    }
    OverlayHolds& holds = HoldsOf(panel);
    // The count stops at 0. Were it to reach -1, the next show would bring it only to 0 and leave
    // that request without a hold.
    if (holds.count > 0) {
        --holds.count;
    }
    if (holds.count == 0) {
        _panelsManager->HidePanels({panel});
    }
}

int GameManager::CommonMethods::Loader::Holds() {
    BasePanel* panel = LoadingPanel();
    return panel != nullptr ? HoldsOf(panel).count : 0;
}
