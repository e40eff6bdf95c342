#include "game/screens/tutorial/UITutorialPanel.h"

#include "game/screens/tutorial/TutorialManager.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UITutorialPanel::Build() {
    engine::Object* content = ViewBuilder::BuildDialog(object(), "Tutorial");
    btnSkipParagraph = ViewBuilder::AddButton(content, "btnSkipParagraph", "Continue");
    Fields = {btnSkipParagraph};
}

void UITutorialPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowPanels({this});
    GameManager::Tutorial()->Init();
}

void UITutorialPanel::DisposePanel() {
    GameManager::Tutorial()->Dispose();
    HidePanel();
}
