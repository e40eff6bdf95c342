/*
 * Builds the loading screen's widgets and switches between the bar and the error box. Build must
 * come first and leaves the box hidden; InitPanel then makes this the only panel shown, resets the
 * view and starts the controller, which calls back into UpdateLoaderBar and ShowLoadingErrorPanel.
 * Each percentage set after that passes through ShowPercentage, which also records it, and the
 * whole list is logged when the bar is full.
 */
#include "game/shell/loading/UISetupPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/shell/loading/SetupManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <cmath>

using namespace Halvane::Utils::UserInterface;

namespace {

// Indexed by LoadingBarPercentage, so the entries must follow the order of the enum, one for each
// stage: partTwo is 1 and gives 0.30.
constexpr float STAGE_FRACTIONS[] = {0.15f, 0.30f, 0.45f, 0.60f, 0.70f, 0.80f, 0.90f, 0.95f, 1.00f};
constexpr engine::Vec2 BAR_SIZE{820, 56};

} // namespace

void UISetupPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;

    lblLoading = ViewBuilder::AddLabel(object(), "lblLoading", "Loading...", UITheme::BODY_SIZE, {900, 80});
    engine::SetPosition(lblLoading->object(), {0, -440});
    lblLoading->object()->SetActive(false);

    // The bar: a slider the player cannot drag, with the fill image over its track.
    engine::Object* bar = object()->CreateChild("sliderLoader");
    engine::SetSize(bar, BAR_SIZE);
    engine::SetPosition(bar, {0, -540});
    sliderLoader = bar->AddComponent<engine::Slider>();
    sliderLoader->interactable = false;
    sliderLoader->disabledColor = engine::Color::White();
    // The slider's own fill, handle and track are transparent. What the player sees are the two
    // child images below, which is why an update has to set both the slider's value and the
    // image's fillAmount.
    sliderLoader->fillColor = engine::Color::Clear();
    sliderLoader->handleColor = engine::Color::Clear();
    sliderLoader->trackColor = engine::Color::Clear();
    engine::Object* track = bar->CreateChild("track");
    engine::SetSize(track, BAR_SIZE);
    auto* trackImage = track->AddComponent<engine::Image>(UITheme::STRIP);
    // Half the height, 56 / 2 = 28, which makes the ends of the bar full half circles.
    trackImage->cornerRadius = BAR_SIZE.y / 2;
    trackImage->raycastTarget = false;
    engine::Object* fill = bar->CreateChild("imgLoaderBarForeground");
    engine::SetSize(fill, BAR_SIZE);
    imgLoaderBarForeground = fill->AddComponent<engine::Image>(UITheme::BUTTON);
    imgLoaderBarForeground->cornerRadius = BAR_SIZE.y / 2;
    // The image is uncovered along its width by fillAmount: at 0.45, 369 of its 820 units show.
    imgLoaderBarForeground->fillMethod = engine::FillMethod::Horizontal;
    imgLoaderBarForeground->fillAmount = 0;
    imgLoaderBarForeground->raycastTarget = false;

    lblLoaderBarPercentage =
        ViewBuilder::AddLabel(object(), "lblLoaderBarPercentage", "0%", UITheme::BODY_SIZE, {300, 80});
    engine::SetPosition(lblLoaderBarPercentage->object(), {0, -630});

    errorContainer = object()->CreateChild("errorContainer");
    engine::SetSize(errorContainer, {920, 620});
    engine::SetPosition(errorContainer, {0, -520});
    auto* frame = errorContainer->AddComponent<engine::Image>(UITheme::DIALOG);
    frame->cornerRadius = UITheme::CORNER_RADIUS;
    // Title, message and button caption get their texts in ShowLoadingErrorPanel, each time the
    // box is shown.
    lblErrorLoadingTitle =
        ViewBuilder::AddLabel(errorContainer, "lblErrorLoadingTitle", "", UITheme::TITLE_SIZE, {860, 120});
    lblErrorLoadingTitle->fontFamily = UITheme::FONT_TITLE;
    lblErrorLoadingTitle->autoSize = true;
    engine::SetPosition(lblErrorLoadingTitle->object(), {0, 210});
    lblErrorLoading =
        ViewBuilder::AddLabel(errorContainer, "lblErrorLoading", "", UITheme::BODY_SIZE, {840, 200});
    engine::SetPosition(lblErrorLoading->object(), {0, 40});
    btnRetryLoading = ViewBuilder::AddButton(errorContainer, "btnRetryLoading", " ");
    lblRetryLoading = ViewBuilder::CaptionOf(btnRetryLoading);
    engine::SetPosition(btnRetryLoading->object(), {0, -180});
    errorContainer->SetActive(false);

    // The controller finds the button through Fields when it attaches its retry handler, so this
    // must be set before InitPanel runs.
    Fields.BtnRetryLoading = btnRetryLoading;
}

void UISetupPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    // Emptied before the controller starts, so the list covers this opening of the screen only.
    shown.clear();
    panelsManager->ShowThesePanelsOnly({this});
    if (panelsManager->Backgrounds != nullptr) {
        panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->SplashBackground});
    }
    ShowLoadingPanel();
    // Last on purpose: Init may show the error box at once if the first request cannot start, and
    // a later ShowLoadingPanel would hide it again.
    GameManager::Setup()->Init();
}

void UISetupPanel::DisposePanel() {
    // The controller closes before the panel is hidden, so it detaches the retry button and drops
    // pending answers first.
    GameManager::Setup()->Dispose();
    HidePanel();
}

void UISetupPanel::ShowLoadingPanel() {
    HideLoadingErrorPanel();
    Show(lblLoading, false);
    Show(imgLoaderBarForeground, true);
    Show(sliderLoader, true);
}

void UISetupPanel::HideLoadingPanel() {
    Show(lblLoading, false);
    Show(imgLoaderBarForeground, false);
    Show(sliderLoader, false);
}

// Also records a "0%". The controller calls this twice in a full run, so the list reads 0% 15% 30%
// 0% 45% 60% 70% 90% 95% 100%.
void UISetupPanel::InitLoaderBar() {
    Show(lblLoading, false);
    Show(sliderLoader, true);
    if (sliderLoader != nullptr) {
        sliderLoader->SetValue(0);
    }
    if (imgLoaderBarForeground != nullptr) {
        imgLoaderBarForeground->fillAmount = 0;
    }
    ShowPercentage("0%");
}

float UISetupPanel::StageFraction(LoadingBarPercentage stage) {
    const int index = static_cast<int>(stage);
    // The range test keeps a value cast from outside the enum from reading past the table.
    return index >= 0 && index < static_cast<int>(std::size(STAGE_FRACTIONS)) ? STAGE_FRACTIONS[index] : 0.0f;
}

std::string UISetupPanel::PercentageText(float fraction) {
    // Rounds rather than truncates, since a float product may land just under a whole number:
    // 69.9999 still gives "70%".
    return std::to_string(std::lround(fraction * 100)) + "%";
}

void UISetupPanel::UpdateLoaderBar(LoadingBarPercentage stage) {
    if (sliderLoader == nullptr) {
        return;
    }
    const float fraction = StageFraction(stage);
    ShowPercentage(PercentageText(fraction));
    // The bar jumps to the stage; it does not animate.
    sliderLoader->SetValue(fraction);
    if (imgLoaderBarForeground != nullptr) {
        imgLoaderBarForeground->fillAmount = fraction;
    }
    // Of the table's fractions only partNine's reaches 1, so the list is logged at the end of a
    // complete load and not after a failed one.
    if (fraction >= 1.0f) {
        std::string all;
        for (const auto& text : shown) {
            all += (all.empty() ? "" : " ") + text;
        }
        engine::Log("Loading bar: " + all);
    }
}

void UISetupPanel::ShowPercentage(const std::string& text) {
    SetText(lblLoaderBarPercentage, text);
    Show(lblLoaderBarPercentage, true);
    shown.push_back(text);
}

void UISetupPanel::ShowLoadingErrorPanel() {
    const ConstStrings texts = Global::ConstStrings();
    // The bar goes away before the box appears; ShowLoadingPanel does the reverse.
    HideLoadingPanel();
    Show(errorContainer, true);
    SetText(lblErrorLoadingTitle, texts.LoadingMessageErrorTitle());
    Show(lblErrorLoadingTitle, true);
    SetText(lblErrorLoading, texts.LoadingMessageError());
    Show(lblErrorLoading, true);
    SetText(lblRetryLoading, texts.LoadingButtonRetry());
    Show(lblRetryLoading, true);
    Show(btnRetryLoading, true);
}

// Hides the parts one by one as well as their container, so ShowLoadingErrorPanel has to show each
// of them again.
void UISetupPanel::HideLoadingErrorPanel() {
    Show(errorContainer, false);
    Show(lblErrorLoadingTitle, false);
    Show(lblErrorLoading, false);
    Show(lblRetryLoading, false);
    Show(btnRetryLoading, false);
}
