#include "game/screens/portraitselection/UIPortraitSelectionPanel.h"

#include "game/screens/portraitselection/PortraitSelectionManager.h"

void UIPortraitSelectionPanel::BuildContent(engine::Object*) {
    Fields = {BackButton()};
}

MenuScreenManager* UIPortraitSelectionPanel::Controller() const {
    return GameManager::PortraitSelection();
}
