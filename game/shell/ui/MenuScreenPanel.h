#pragma once
// The view base of a menu screen. A screen's view declares its MenuScreenLook, its widgets and its
// `Fields` record, and builds only its own content; the base builds the sheet or dialog with the
// title and the back button, shows the screen's panels and backgrounds, starts and stops the
// screen's controller, and owns the screen's error-with-retry box.
//
//   class UIShopPanel : public MenuScreenPanel {
//   public:
//       struct PublicFields { engine::Button* BtnBack = nullptr; ... };
//       PublicFields Fields;
//       UIShopPanel() : MenuScreenPanel(LOOK) {}
//   protected:
//       void BuildContent(engine::Object* content) override;   // widgets; Fields = {BackButton(), ...}
//       MenuScreenManager* Controller() const override;        // return GameManager::Shop();
//   };
//
// Build order: the frame (ViewBuilder::BuildScreen or BuildDialog, whose column "Content" goes to
// BuildContent), then the back button, named and captioned by the look, as the column's last
// child, and the hidden error box ("modalError", see ErrorRetryModal) over everything (on a full
// screen it also covers the top menu strip while it is up, TopMenuManager::CoverForModal). InitPanel: Remember,
// the panels and backgrounds of the look, OnShow (texts that arrive with the game settings), then
// Controller()->Init(). DisposePanel: Controller()->Dispose(), then the panel hides. A view whose opening
// takes more (UITeamBenchPanel's slot) overrides InitPanel with ShowScreen and its controller's own Init.

#include "game/shell/panels/BaseScreenPanel.h"
#include "game/shell/ui/MenuScreenLook.h"

namespace engine {
class Button;
class Object;
} // namespace engine

class ErrorRetryModal;
class MenuScreenManager;

class MenuScreenPanel : public BaseScreenPanel {
public:
    explicit MenuScreenPanel(MenuScreenLook screenLook) : look(screenLook) {}

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    const MenuScreenLook& Look() const { return look; }
    engine::Button* BackButton() const { return btnBackOfLook; }
    // The error box over this screen (hidden until a controller shows it); nullptr before Build.
    ErrorRetryModal* ErrorModal() const { return errorModal; }

protected:
    // The screen's own widgets, in the frame's column (or anywhere under object()).
    virtual void BuildContent(engine::Object* content) { (void)content; }
    // Called each opening once the panel is shown, before the controller starts.
    virtual void OnShow() {}
    // The screen's controller (GameManager::Shop()); nullptr starts nothing.
    virtual MenuScreenManager* Controller() const = 0;

    // Remembers the hub and the switcher and shows the panels and backgrounds of the look.
    void ShowScreen(GameManager* hub, Halvane::PanelsManager* switcher);

private:
    // The back button's caption (the look's "Back" or "Close") and the error box's texts.
    void ShowKitTexts();

    MenuScreenLook look;
    engine::Button* btnBackOfLook = nullptr;
    ErrorRetryModal* errorModal = nullptr;
};
