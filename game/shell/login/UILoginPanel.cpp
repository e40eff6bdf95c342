#include "game/shell/login/UILoginPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/login/LoginManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"

void UILoginPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    // Tapping anywhere on the splash plays as a guest; the sign-in buttons lie above it.
    engine::Object* splashTap = object()->CreateChild("btnLoginAsGuestOnBgPanel");
    engine::EnsureRect(splashTap)->fillParent = true;
    splashTap->AddComponent<engine::Image>(engine::Color::Clear());
    btnLoginAsGuestOnBgPanel = splashTap->AddComponent<engine::Button>();

    lblTapToStart = ViewBuilder::AddLabel(object(), "lblTapToStart", "Tap to start", UITheme::BODY_SIZE);
    lblTapToStart->color = UITheme::TEXT_MUTED;
    engine::SetPosition(lblTapToStart->object(), {0, -240});

    loginArea = object()->CreateChild("loginArea");
    engine::SetSize(loginArea, {960, 420});
    engine::SetPosition(loginArea, {0, -560});
    loginArea->AddComponent<engine::VerticalLayout>()->spacing = UITheme::SPACING;
    btnLoginAsGuest = ViewBuilder::AddButton(loginArea, "btnLoginAsGuest", "Play as Guest");
    btnShowLoginWithEmail = ViewBuilder::AddButton(loginArea, "btnShowLoginWithEmail", "Login with E-mail",
                                                   UITheme::BUTTON_SECONDARY);
    btnLoginWithApple = ViewBuilder::AddButton(loginArea, "btnLoginWithApple", "Sign in with Apple",
                                               UITheme::BUTTON_SECONDARY);
    // Apple sign-in exists on Apple devices only.
    btnLoginWithApple->object()->SetActive(false);

    Fields = {btnShowLoginWithEmail, btnLoginAsGuest, btnLoginWithApple, btnLoginAsGuestOnBgPanel};
}

void UILoginPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    panelsManager->ShowThesePanelsOnly({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->SplashBackground});
    }
    GameManager::Login()->Init();
}

void UILoginPanel::DisposePanel() {
    GameManager::Login()->Dispose();
    HidePanel();
}
