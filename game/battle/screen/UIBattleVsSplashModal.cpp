/*
 * Builds the splash shown before a match and fills it with two line-ups. Create makes both rows
 * with four cards each, the "VS" in the middle and a clear start button on top; it binds no action
 * to that button. Show sets the texts, hides all cards, reveals those that have a picture and only
 * then shows the splash itself. Hide just switches the root off, so the same splash can be shown
 * again with other teams.
 */
#include "game/battle/screen/UIBattleVsSplashModal.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/art/TimedEffect.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

namespace {

constexpr float CARD = 200;
constexpr float CARD_STEP = 236;

// Builds one team's strip and returns its four hero pictures, handing the title label back through
// `title`, which must not be null. Each picture sits in a face inside a card; Show climbs these
// two levels to reach the card, so a change to the nesting must be made there too.
std::vector<engine::Image*> AddRow(engine::Object* parent, const std::string& name, float y,
                                   engine::Color band, OutlinedLabel** title) {
    engine::Image* strip = DialogWidgets::AddPanel(parent, name, {1080, 420}, band);
    DialogWidgets::Place(strip->object(), {0, y});
    OutlinedLabel* label = BattleEffects::AddOutlinedLabel(strip->object(), "lbl" + name, "", 64, {900, 90});
    label->outlineWidth = 5;
    DialogWidgets::Place(label->object(), {0, 150});
    *title = label;
    std::vector<engine::Image*> slots;
    for (int i = 0; i < 4; ++i) {
        engine::Image* card = DialogWidgets::AddPanel(strip->object(), "card" + std::to_string(i),
                                                      {CARD, CARD}, BattleTheme::DIALOG_EDGE, 36);
        // Centres four cards on the strip: x is -354, -118, 118 and 354. A step of 236 with cards
        // of 200 leaves gaps of 36.
        DialogWidgets::Place(card->object(), {CARD_STEP * (static_cast<float>(i) - 1.5f), -40});
        engine::Image* face = DialogWidgets::AddPanel(card->object(), "face", {CARD - 14, CARD - 14},
                                                      BattleTheme::PORTRAIT_BACK, 30);
        engine::Image* picture = BattleEffects::AddPicture(face->object(), "imgHero" + std::to_string(i), "",
                                                           {CARD * 0.78f, CARD * 0.78f});
        slots.push_back(picture);
    }
    return slots;
}

} // namespace

UIBattleVsSplashModal* UIBattleVsSplashModal::Create(engine::Object* parent) {
    engine::Object* root = parent->CreateChild("UIBattleVsSplashModal");
    engine::EnsureRect(root)->fillParent = true;
    auto* splash = root->AddComponent<UIBattleVsSplashModal>();
    ViewBuilder::FillWith(root, engine::Color::Rgb(0x0B0D22, 0xE8));
    // AddRow writes OutlinedLabel pointers, while the fields are plain Label pointers, so locals
    // take the results first.
    OutlinedLabel* player = nullptr;
    OutlinedLabel* enemy = nullptr;
    splash->LstPlayerHeroes = AddRow(root, "PlayerTeam", 420, engine::Color::Rgb(0x2F6FD6, 0xE0), &player);
    splash->LstEnemyHeroes = AddRow(root, "EnemyTeam", -380, engine::Color::Rgb(0xC8373A, 0xE0), &enemy);
    splash->lblPlayerName = player;
    splash->lblEnemyName = enemy;
    engine::Image* swords = BattleEffects::AddPicture(root, "imgVs", ArtPictures::SWORDS, {230, 230});
    DialogWidgets::Place(swords->object(), {0, 20});
    auto* pulse = swords->object()->AddComponent<TimedEffect>();
    pulse->loop = true;
    pulse->duration = 1.4f;
    pulse->scaleKeys = {0.94f, 1.08f, 0.94f};
    pulse->peakAt = 0.5f;
    OutlinedLabel* vs = BattleEffects::AddOutlinedLabel(root, "lblVs", "VS", 120, {300, 150});
    vs->color = BattleTheme::GOLD_TEXT;
    vs->outlineWidth = 7;
    // The same place as the swords; being created later, the letters lie over them.
    DialogWidgets::Place(vs->object(), {0, 20});
    OutlinedLabel* tap = BattleEffects::AddOutlinedLabel(root, "lblTapToStart", "", 70, {900, 110});
    tap->outlineWidth = 5;
    DialogWidgets::Place(tap->object(), {0, -780});
    auto* blink = tap->object()->AddComponent<TimedEffect>();
    blink->loop = true;
    blink->duration = 1.1f;
    blink->scaleKeys = {1.0f, 1.1f, 1.0f};
    blink->peakAt = 0.5f;
    splash->lblTapToStart = tap;
    // The whole splash starts the match: a clear button over everything.
    engine::Object* start = root->CreateChild("btnStartGame");
    // Created last, so that it covers the rows and texts and a tap anywhere meets it.
    engine::EnsureRect(start)->fillParent = true;
    start->AddComponent<engine::Image>(engine::Color::Clear());
    splash->btnStartGame = start->AddComponent<engine::Button>();
    splash->btnStartGame->pressedColor = engine::Color::White();
    return splash;
}

void UIBattleVsSplashModal::Show(const std::vector<std::string>& playerPictures,
                                 const std::vector<std::string>& enemyPictures) {
    using namespace Halvane::Utils::UserInterface;
    const GameStrings& texts = Global::ApplicationStrings.Game;
    SetText(lblPlayerName, texts.PlayerTeam);
    SetText(lblEnemyName, texts.EnemyTeam);
    SetText(lblTapToStart, texts.TapToStart);
    // Hiding every card first clears what an earlier call showed: after a team of four, a team of
    // two must not keep cards 2 and 3.
    for (engine::Image* slot : LstPlayerHeroes) {
        // Inside this class a bare Show means the member function, which hides the helper of that
        // name despite the using directive; hence the full name.
        Halvane::Utils::UserInterface::Show(slot->object()->parent()->parent(), false);
    }
    for (engine::Image* slot : LstEnemyHeroes) {
        Halvane::Utils::UserInterface::Show(slot->object()->parent()->parent(), false);
    }
    auto fill = [](const std::vector<engine::Image*>& slots, const std::vector<std::string>& pictures) {
        // Stops at the shorter list: with five pictures the fifth is ignored, with two the last
        // two cards stay hidden.
        for (std::size_t i = 0; i < pictures.size() && i < slots.size(); ++i) {
            DialogWidgets::SetPicture(slots[i], pictures[i], {156, 156});
            // The card is shown, not just the picture, since the card is what was hidden above.
            Halvane::Utils::UserInterface::Show(slots[i]->object()->parent()->parent(), true);
        }
    };
    fill(LstPlayerHeroes, playerPictures);
    fill(LstEnemyHeroes, enemyPictures);
    Halvane::Utils::UserInterface::Show(object(), true);
}

void UIBattleVsSplashModal::Hide() {
    Halvane::Utils::UserInterface::Show(object(), false);
}
