#pragma once
// The controller base of a menu screen (GameManager::ShopManager and the like derive from it). It
// gives every screen the same opening and closing, read from its view's MenuScreenLook:
//
//   Init()     a new visit; the top menu as the look says; the main music when the look starts
//              it; AttachEvents(false) then AttachEvents(true), so opening again in place still
//              leaves one handler per button
//   Dispose()  AttachEvents(false); the error box hidden; the visit ends (late answers are
//              dropped) and the loading overlay holds it still had are released
//   GoBack()   what the back button does: state Home, or the panel closed (MenuScreenBack)
//
// The device back key (Escape) reaches the screens through ActionManager, which sends every menu
// state home; a screen state needs no code of its own for it.
//
// A screen overrides Init (calling MenuScreenManager::Init first) for its own work and
// AttachEvents (calling the base's, which wires the back button) for its own buttons:
//
//   void GameManager::ShopManager::Init() {
//       MenuScreenManager::Init();
//       ShowLoading();
//       _playFabManager->ExecuteCloudScript(name, argument,
//           ForThisVisit([this](const Halvane::ExecuteCloudScriptResult& r) { HideLoading(); Apply(r); }),
//           ForThisVisit([this](const Halvane::PlayFabError& e) {
//               HideLoading();
//               ShowError(e.ErrorMessage, [this] { Init(); });
//           }));
//   }

#include "game/shell/ui/ScreenVisit.h"

#include "engine/core/Component.h"

#include <functional>
#include <string_view>
#include <utility>

class MenuScreenPanel;

class MenuScreenManager : public engine::Component {
public:
    virtual void Init();
    virtual void Dispose();
    void GoBack();

    // Whether the screen is open (between Init and Dispose).
    bool IsOpen() const { return visit.IsOpen(); }

protected:
    // The screen's view (GameManager::_customPanels->ShopPanel); nullptr while there is none.
    virtual MenuScreenPanel* View() const = 0;
    // Wires (attach) or unwires the screen's buttons; the base does the back button.
    virtual void AttachEvents(bool attach);

    // `callback`, run only if this same visit is still open when it is called (see ScreenVisit).
    template <class F> auto ForThisVisit(F callback) const { return visit.Guard(std::move(callback)); }
    // The loading overlay, held for this visit: each ShowLoading is matched by a HideLoading, and
    // Dispose releases what this visit still holds. Extra hides are ignored.
    void ShowLoading();
    void HideLoading();
    // The error box over the view with `message`; Retry runs `onRetry`, Close runs `onClose`, or
    // GoBack when none is given.
    void ShowError(std::string_view message, std::function<void()> onRetry,
                   std::function<void()> onClose = {});

private:
    ScreenVisit visit;
    int loadingHolds = 0;
};
