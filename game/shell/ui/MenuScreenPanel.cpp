/*
 * Builds a menu screen from its look and drives its opening and closing. Build makes the frame,
 * the back button, the view's own content and the error box, in that order. InitPanel shows the
 * panel and then starts the controller; DisposePanel stops the controller and then hides the
 * panel. Build has to come first, because opening writes texts into the widgets it made.
 */
#include "game/shell/ui/MenuScreenPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ErrorRetryModal.h"
#include "game/shell/ui/MenuScreenManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <string>

void MenuScreenPanel::Build() {
    engine::Object* content = look.layout == MenuScreenLayout::UnderTopMenu
                                  ? ViewBuilder::BuildScreen(object(), look.title, true)
                                  : ViewBuilder::BuildDialog(object(), look.title);
    // Made before BuildContent, because a view may use BackButton() there, for instance to hand it
    // to FramedDialog::Build.
    btnBackOfLook = ViewBuilder::AddButton(content, std::string(look.backButton), look.backCaption,
                                           UITheme::BUTTON_CLOSE);
    BuildContent(content);
    // Works within whatever parent the button has by now: the column, or the framed box if
    // BuildContent moved it there.
    btnBackOfLook->object()->SetAsLastSibling();
    errorModal = ErrorRetryModal::AddTo(object());
    if (look.layout == MenuScreenLayout::UnderTopMenu) {
        // The strip is drawn over a full screen, so the box's dim stops below it; the strip is
        // covered too, or its shop buttons would lead away from under the box.
        errorModal->onShownChanged = [](bool shown) {
            // Looked up at each call rather than captured, since the top menu may be absent when
            // the box comes up or goes.
            if (GameManager::_topMenu != nullptr) {
                GameManager::_topMenu->CoverForModal(shown);
            }
        };
    }
}

// The look names its captions in English; the player reads them in the device's language, as the
// login screen's texts are.
void MenuScreenPanel::ShowKitTexts() {
    const ConstStrings texts = Global::ConstStrings();
    std::string back;
    if (look.backCaption == MenuScreenLook::BACK) {
        back = texts.Back();
    } else if (look.backCaption == MenuScreenLook::CLOSE) {
        back = texts.Close();
    }
    // Stays empty for a caption such as "X", and the button then keeps the text it already has.
    if (!back.empty()) {
        Halvane::Utils::UserInterface::SetText(ViewBuilder::CaptionOf(btnBackOfLook), back);
    }
    if (errorModal != nullptr) {
        errorModal->SetTexts(texts.ErrorBoxTitle(), texts.LoadingButtonRetry(), texts.Close());
    }
}

void MenuScreenPanel::ShowScreen(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    ShowKitTexts();
    // With no panels manager the texts are set but no panel is switched; InitPanel still goes on
    // to OnShow and the controller.
    if (panelsManager == nullptr) {
        return;
    }
    if (look.layout == MenuScreenLayout::UnderTopMenu) {
        BasePanel* topMenu =
            GameManager::_customPanels != nullptr ? GameManager::_customPanels->TopMenuPanel : nullptr;
        panelsManager->ShowThesePanelsOnly({topMenu, this});
    } else {
        // ShowPanels leaves the screen beneath in place, where the branch above shows just the two
        // panels it names.
        panelsManager->ShowPanels({this});
    }
    if (look.gameBackgroundOnly && panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
    }
}

void MenuScreenPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    ShowScreen(hub, switcher);
    OnShow();
    // Started last, so that Init can raise the loading overlay or the error box over a panel that
    // is already up.
    if (MenuScreenManager* controller = Controller()) {
        controller->Init();
    }
}

void MenuScreenPanel::DisposePanel() {
    // Comes before HidePanel, so the buttons are unwired and the error box is put away first.
    // GoBack also ends up here for a ClosePanel look.
    if (MenuScreenManager* controller = Controller()) {
        controller->Dispose();
    }
    HidePanel();
}
