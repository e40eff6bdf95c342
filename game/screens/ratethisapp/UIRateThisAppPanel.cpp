/*
 * Builds the rate prompt as a dialog over a see-through backdrop and runs its visits. Build makes
 * the widgets with empty texts and hands the two buttons out through Fields. InitPanel shows the
 * panel, fills in the texts and then starts RateThisAppManager, which attaches the tap handlers to
 * those buttons; DisposePanel stops the manager first and hides the panel after. The hero and the
 * stars move through looping TimedEffect components, with no further help from this class.
 */
#include "game/screens/ratethisapp/UIRateThisAppPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/art/TimedEffect.h"
#include "game/screens/ratethisapp/RateThisAppManager.h"
#include "game/shell/panels/CustomBackgrounds.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace UI = Halvane::Utils::UserInterface;

namespace {

constexpr engine::Vec2 BOX{900, 1060};
constexpr float BOX_Y = -60;
// Lumi the fairy asks; the stars say what for.
constexpr const char* HERO = "twemoji/1f9da";
constexpr float HERO_Y = 215;
constexpr float STAR_SIZE = 108;
constexpr engine::Vec2 BUTTON{380, 140};

void AddStars(engine::Object* box, float y) {
    engine::Object* row = box->CreateChild("imgStars");
    // Centres stand 1.12 star widths apart, so the row spans 4 * 1.12 + 1 = 5.48 widths and fits
    // in 5.6.
    engine::SetSize(row, {STAR_SIZE * 5.6f, STAR_SIZE});
    DialogWidgets::Place(row, {0, y});
    for (int i = 0; i < 5; ++i) {
        engine::Image* star = BattleEffects::AddPicture(row, "imgStar" + std::to_string(i), ArtPictures::STAR,
                                                        {STAR_SIZE, STAR_SIZE});
        // Counting from the middle star spreads the row evenly about x = 0: i = 0 lands at
        // -241.92, i = 2 at 0 and i = 4 at 241.92.
        DialogWidgets::Place(star->object(), {STAR_SIZE * 1.12f * static_cast<float>(i - 2), 0});
        // A wave along the row: each star swells a little after the one before it.
        auto* pulse = star->object()->AddComponent<TimedEffect>();
        pulse->loop = true;
        pulse->duration = 1.5f;
        pulse->scaleKeys = {1.0f, 1.16f, 1.0f};
        // Peaks fall at 0.15, 0.29, 0.43, 0.57 and 0.71. The shared duration keeps them the same
        // distance apart from loop to loop.
        pulse->peakAt = 0.15f + 0.14f * static_cast<float>(i);
    }
}

} // namespace

void UIRateThisAppPanel::Build() {
    engine::Object* panel = object();
    // Made before the dialog, so it lies under it.
    engine::Object* backdrop = panel->CreateChild("imgBackground");
    imgBackground = ViewBuilder::FillWith(backdrop, engine::Color::Rgb(0x05061A, 0xB0));

    OutlinedLabel* title = nullptr;
    engine::Object* box = DialogWidgets::AddDialog(panel, BOX, ScreenTheme::VICTORY, &title);
    // AddDialog gives back the inner box; its parent is what gets moved and shown, so the contents
    // go along with it.
    panelArea = box->parent();
    DialogWidgets::Place(panelArea, {0, BOX_Y});
    title->object()->SetName("lblRateAppTitle");
    title->autoSize = true;
    title->minFontSize = 40;
    lblRateAppTitle = title;

    // Inside the inner panel: the see-through glow straddling its top edge let the edge show
    // through behind the hero. The hero keeps within the glow.
    engine::Image* glow =
        DialogWidgets::AddPanel(box, "imgGlow", {300, 300}, ScreenTheme::GLOW.WithAlpha(0.3f), 150);
    DialogWidgets::Place(glow->object(), {0, HERO_Y});
    engine::Image* hero = BattleEffects::AddPicture(box, "imgHero", HERO, {240, 240});
    DialogWidgets::Place(hero->object(), {0, HERO_Y});
    auto* bob = hero->object()->AddComponent<TimedEffect>();
    bob->loop = true;
    bob->duration = 1.8f;
    // At its largest the hero is 240 * 1.06 = 254.4 wide, still inside the 300 wide glow.
    bob->scaleKeys = {1.0f, 1.06f, 1.0f};
    bob->peakAt = 0.5f;
    AddStars(box, 40);

    lblRateAppSubTitle = ViewBuilder::AddLabel(box, "lblRateAppSubTitle", "", 48, {BOX.x - 120, 220});
    lblRateAppSubTitle->autoSize = true;
    lblRateAppSubTitle->minFontSize = 30;
    lblRateAppSubTitle->lineSpacing = 1.1f;
    DialogWidgets::Place(lblRateAppSubTitle->object(), {0, -160});

    // -530 + 130 = -400: buttons 140 high reach from -470 to -330, which leaves 60 below them and
    // 60 up to the description.
    const float buttonsY = -BOX.y / 2 + 130;
    btnRateAppLater =
        DialogWidgets::AddButton(box, "btnRateAppLater", "", ScreenTheme::BUTTON_BLUE, BUTTON, 50);
    // The pair stands at x = -210 and 210, with 40 between the buttons and 50 to the sides of the
    // box.
    DialogWidgets::Place(btnRateAppLater->object(), {-BUTTON.x / 2 - 20, buttonsY});
    lblRateAppLater = DialogWidgets::CaptionOf(btnRateAppLater);
    btnRateAppNow = DialogWidgets::AddButton(box, "btnRateAppNow", "", ScreenTheme::BUTTON_GREEN, BUTTON, 50);
    DialogWidgets::Place(btnRateAppNow->object(), {BUTTON.x / 2 + 20, buttonsY});
    lblRateAppNow = DialogWidgets::CaptionOf(btnRateAppNow);

    // By position: later becomes BtnBack and now becomes BtnRateApp. Swapped, they would still
    // compile, and later would open the store.
    Fields = {btnRateAppLater, btnRateAppNow};
}

void UIRateThisAppPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    if (panelsManager != nullptr) {
        panelsManager->ShowPanels({this});
        if (panelsManager->Backgrounds != nullptr) {
            panelsManager->ShowTheseBackgroundsOnly({panelsManager->Backgrounds->GameBackground});
        }
    }
    UI::Show(panelArea, true);
    UI::Show(imgBackground, true);
    const RateThisAppStrings& texts = Global::ApplicationStrings.RateThisApp;
    for (auto [label, text] :
         {std::pair{lblRateAppTitle, &texts.Title}, std::pair{lblRateAppSubTitle, &texts.RateAppDescription},
          std::pair{lblRateAppLater, &texts.Back}, std::pair{lblRateAppNow, &texts.RateAppBtn}}) {
        UI::SetText(label, *text);
        UI::Show(label, true);
    }
    UI::Show(btnRateAppLater, true);
    UI::Show(btnRateAppNow, true);
    if (GameManager::RateThisApp() != nullptr) {
        GameManager::RateThisApp()->Init();
    }
}

void UIRateThisAppPanel::DisposePanel() {
    if (GameManager::RateThisApp() != nullptr) {
        GameManager::RateThisApp()->Dispose();
    }
    HidePanel();
}
