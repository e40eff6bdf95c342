/*
 * Draws the settings screen: three switch rows, the player id and the credits on one card. A
 * switch is two buttons on the same spot, one drawn on and one drawn off, and the view shows
 * whichever fits the state. Build makes the widgets and hands the buttons out through Fields;
 * InitPanel shows the panel, sets the texts and starts SettingsManager, whose Init pushes the
 * stored states back in through the status setters. Those setters only redraw; storing the value
 * and changing the sound are the manager's work.
 */
#include "game/screens/settings/UISettingsPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/settings/SettingsManager.h"
#include "game/screens/topmenu/UITopMenuPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/services/ApplicationSettings.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"
#include "game/text/TextManager.h"

#include <string>

namespace UI = Halvane::Utils::UserInterface;

namespace {

// The card stands under the top menu strip; rows are placed on the card's centre line.
constexpr engine::Vec2 CARD{920, 1380};
constexpr float CARD_Y = -60;
constexpr engine::Vec2 ROW{820, 180};
constexpr float ICON_SIZE = 118;
constexpr engine::Vec2 SWITCH{210, 104};
constexpr float CLOSE_SIZE = 120;
constexpr engine::Color ROW_COLOR = ScreenTheme::DIALOG;
constexpr engine::Color SWITCH_ON = ScreenTheme::BUTTON_GREEN;
constexpr engine::Color SWITCH_OFF = engine::Color::Rgb(0x5A5F86);
constexpr engine::Color KNOB = engine::Color::Rgb(0xFFFFFF);

// The pictures and fonts are other people's work, used under their licences, which ask for
// credit in the player's language like every other text.
std::string CreditsText() {
    return TextManager::GetLocalizedTextMain("ArtCredits") + "\n" + TextManager::GetLocalizedTextMain("FontCredits") +
           "\n" + TextManager::GetLocalizedTextMain("MusicCredits");
}

// y counts from the card's centre. At 820 wide the row leaves 50 of the 920 wide card on either
// side.
engine::Image* AddRow(engine::Object* card, const std::string& name, float y, float height = ROW.y) {
    engine::Image* row = DialogWidgets::AddPanel(card, name, {ROW.x, height}, ROW_COLOR, 40);
    DialogWidgets::Place(row->object(), {0, y});
    return row;
}

engine::Image* AddIcon(engine::Object* row, const std::string& name, const char* picture) {
    engine::Image* icon = BattleEffects::AddPicture(row, name, picture, {ICON_SIZE, ICON_SIZE});
    // -410 + 20 + 59 = -331, which leaves 20 between the icon and the row's left edge. The on and
    // off pictures of a switch row both land here.
    DialogWidgets::Place(icon->object(), {-ROW.x / 2 + 20 + ICON_SIZE / 2, 0});
    return icon;
}

OutlinedLabel* AddRowLabel(engine::Object* row, const std::string& name, float y = 0, float size = 50) {
    OutlinedLabel* label = BattleEffects::AddOutlinedLabel(row, name, "", size, {390, 80});
    label->alignment = engine::TextAlign::Left;
    label->autoSize = true;
    // 195 is half the label's width of 390, so its left edge lies at -232, 40 past the icon. If
    // the width changes, this number has to follow.
    DialogWidgets::Place(label->object(), {-ROW.x / 2 + 60 + ICON_SIZE + 195, y});
    return label;
}

// A slide switch drawn as it stands: a green track with the knob on the right for "on", a grey
// one with the knob on the left for "off". Tapping it asks for the other state.
engine::Button* AddSwitch(engine::Object* row, const std::string& name, bool drawnOn) {
    engine::Object* object = row->CreateChild(name);
    engine::SetSize(object, SWITCH);
    const engine::Color track = drawnOn ? SWITCH_ON : SWITCH_OFF;
    // The darker shape is the button's rim. The face on it is 10 narrower, 12 less high and raised
    // by 3, so 3 of the rim shows above and 9 below, like a raised key.
    object->AddComponent<engine::Image>(DialogWidgets::Darker(track))->cornerRadius = SWITCH.y / 2;
    auto* button = object->AddComponent<engine::Button>();
    engine::Image* face =
        DialogWidgets::AddPanel(object, "face", {SWITCH.x - 10, SWITCH.y - 12}, track, (SWITCH.y - 12) / 2);
    DialogWidgets::Place(face->object(), {0, 3});
    const float knob = SWITCH.y - 26;
    // knob = 104 - 26 = 78 and knobX = (210 - 78) / 2 - 14 = 52, so the knob ends at 91, 9 short
    // of the face's edge at 100. Off mirrors it to -52.
    const float knobX = (SWITCH.x - knob) / 2 - 14;
    engine::Image* dot = DialogWidgets::AddPanel(object, "knob", {knob, knob}, KNOB, knob / 2);
    DialogWidgets::Place(dot->object(), {drawnOn ? knobX : -knobX, 3});
    OutlinedLabel* state = BattleEffects::AddOutlinedLabel(object, "lblState", drawnOn ? "ON" : "OFF", 36,
                                                           {SWITCH.x - knob - 30, 60});
    state->outlineColor = DialogWidgets::Darker(DialogWidgets::Darker(track));
    // The word stands on the side the knob leaves free: x = -35 for on, 35 for off.
    DialogWidgets::Place(state->object(), {drawnOn ? -knob / 2 + 4 : knob / 2 - 4, 3});
    // 410 - 30 - 105 = 275: the switch starts at 170, 12 after the row label ends at 158.
    DialogWidgets::Place(object, {ROW.x / 2 - 30 - SWITCH.x / 2, 0});
    return button;
}

// A round red button with a white cross, at the card's top right corner.
engine::Button* AddCloseButton(engine::Object* card) {
    engine::Object* object = card->CreateChild("btnClose");
    engine::SetSize(object, {CLOSE_SIZE, CLOSE_SIZE});
    object->AddComponent<engine::Image>(DialogWidgets::Darker(ScreenTheme::BUTTON_RED))->cornerRadius =
        CLOSE_SIZE / 2;
    auto* button = object->AddComponent<engine::Button>();
    engine::Image* face = DialogWidgets::AddPanel(object, "face", {CLOSE_SIZE - 12, CLOSE_SIZE - 16},
                                                  ScreenTheme::BUTTON_RED, (CLOSE_SIZE - 16) / 2);
    // Raised by 4 on a rim 16 taller, the face shows 4 of it above and 12 below; the cross moves
    // up by 4 too, to stay in the middle of the face.
    DialogWidgets::Place(face->object(), {0, 4});
    for (float angle : {45.0f, -45.0f}) {
        engine::Image* bar = DialogWidgets::AddPanel(
            object, "imgClose", {CLOSE_SIZE * 0.56f, CLOSE_SIZE * 0.15f}, KNOB, CLOSE_SIZE * 0.07f);
        DialogWidgets::Place(bar->object(), {0, 4});
        bar->object()->SetLocalRotation(angle);
    }
    // The centre lies at 440, 698, so with its radius of 60 the button stands out 40 past the
    // card's right edge and 68 above its top.
    DialogWidgets::Place(object, {CARD.x / 2 - 20, CARD.y / 2 + 8});
    return button;
}

// The widgets of one switch row. Off and On in the button names tell what a tap asks for, not what
// the button looks like: switchOff is drawn as on.
struct SwitchRow {
    engine::Image* onPicture;
    engine::Image* offPicture;
    engine::Label* label;
    engine::Button* switchOff;
    engine::Button* switchOn;
};

// A row named after its setting ("Music": rowMusic, imgMusicOn, lblMusic, btnSwitchMusicOff, ...).
SwitchRow AddSwitchRow(engine::Object* card, const std::string& name, float y, const char* onPicture,
                       const char* offPicture) {
    engine::Object* row = AddRow(card, "row" + name, y)->object();
    SwitchRow widgets{};
    widgets.onPicture = AddIcon(row, "img" + name + "On", onPicture);
    widgets.offPicture = AddIcon(row, "img" + name + "Off", offPicture);
    widgets.label = AddRowLabel(row, "lbl" + name);
    widgets.switchOff = AddSwitch(row, "btnSwitch" + name + "Off", true);
    widgets.switchOn = AddSwitch(row, "btnSwitch" + name + "On", false);
    return widgets;
}

// One switch as it stands: its label, the picture of its state, and the button to the other state.
void ShowSwitch(engine::Label* label, engine::Image* onPicture, engine::Image* offPicture,
                engine::Button* switchOn, engine::Button* switchOff, bool isOn) {
    // The parameters take switchOn before switchOff, the other way round than SwitchRow; the types
    // match, so a mix-up would compile.
    UI::Show(label, true);
    UI::Show(onPicture, isOn);
    UI::Show(offPicture, !isOn);
    UI::Show(switchOn, !isOn);
    UI::Show(switchOff, isOn);
}

} // namespace

void UISettingsPanel::Build() {
    engine::Object* panel = object();
    // Opaque: the home screen's logo background stays on under the settings.
    ViewBuilder::FillWith(panel, ScreenTheme::FLOOR);
    OutlinedLabel* title = nullptr;
    engine::Object* card = DialogWidgets::AddDialog(panel, CARD, ScreenTheme::PAUSE, &title);
    DialogWidgets::Place(card->parent(), {0, CARD_Y});
    lblTitle = title;

    // The three switch rows lie 205 apart and are 180 high, which leaves 25 between them.
    const SwitchRow music = AddSwitchRow(card, "Music", 410, "twemoji/1f50a", "twemoji/1f507");
    imgMusicOn = music.onPicture;
    imgMusicOff = music.offPicture;
    lblMusic = music.label;
    btnSwitchMusicOff = music.switchOff;
    btnSwitchMusicOn = music.switchOn;
    const SwitchRow sound = AddSwitchRow(card, "SoundFx", 205, "twemoji/1f514", "twemoji/1f515");
    imgSoundFxOn = sound.onPicture;
    imgSoundFxOff = sound.offPicture;
    lblSoundFx = sound.label;
    btnSwitchSoundFxOff = sound.switchOff;
    btnSwitchSoundFxOn = sound.switchOn;
    const SwitchRow hint = AddSwitchRow(card, "MoveHint", 0, "twemoji/1f4a1", "twemoji/1f6ab");
    imgMoveHintOn = hint.onPicture;
    imgMoveHintOff = hint.offPicture;
    lblMoveHint = hint.label;
    btnSwitchMoveHintOff = hint.switchOff;
    btnSwitchMoveHintOn = hint.switchOn;

    // A taller row for two lines, from -120 to -350, so it starts 30 under the last switch row.
    // The caption sits at 48, the value at -42.
    engine::Object* player = AddRow(card, "rowPlayerId", -235, 230)->object();
    imgPlayerId = AddIcon(player, "imgPlayerId", "twemoji/1f194");
    lblPlayerId = AddRowLabel(player, "lblPlayerId", 48);
    lblPlayerIdValue =
        ViewBuilder::AddLabel(player, "lblPlayerIdValue", "", 32, {ROW.x - ICON_SIZE - 80, 90});
    lblPlayerIdValue->alignment = engine::TextAlign::Left;
    // One line, shrunk to fit: the id is read out to support, so it must not break.
    lblPlayerIdValue->wordWrap = false;
    lblPlayerIdValue->autoSize = true;
    lblPlayerIdValue->minFontSize = 20;
    lblPlayerIdValue->color = UITheme::TEXT_MUTED;
    // 622 wide around x = 79, the value runs from -232 to 390, so it starts right under its
    // caption.
    DialogWidgets::Place(lblPlayerIdValue->object(), {ICON_SIZE / 2 + 20, -42});

    engine::Label* credits = ViewBuilder::AddLabel(card, "lblCredits", "", 28, {ROW.x, 170});
    lblCredits = credits;
    credits->color = UITheme::TEXT_MUTED;
    credits->autoSize = true;
    credits->lineSpacing = 1.15f;
    DialogWidgets::Place(credits->object(), {0, -490});

    btnClose = AddCloseButton(card);

    // Filled by position with pointers of one type: a swap would compile and give a tap the wrong
    // meaning.
    Fields = {btnClose,           btnSwitchMusicOn,    btnSwitchMusicOff,   btnSwitchSoundFxOn,
              btnSwitchSoundFxOff, btnSwitchMoveHintOn, btnSwitchMoveHintOff};
}

void UISettingsPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    if (panelsManager != nullptr) {
        // The top menu has to be named here too, or showing only the listed panels would leave it
        // out.
        panelsManager->ShowThesePanelsOnly({GameManager::_customPanels->TopMenuPanel, this});
    }
    ShowPanel(true);
    // The table is read at start-up, after the panels are built, so the text is set on each visit.
    UI::SetText(lblCredits, CreditsText());
    // Comes after ShowPanel, which leaves the switch buttons and their pictures alone: Init sets
    // those from the stored values.
    if (GameManager::Settings() != nullptr) {
        GameManager::Settings()->Init();
    }
}

void UISettingsPanel::DisposePanel() {
    if (GameManager::Settings() != nullptr) {
        GameManager::Settings()->Dispose();
    }
    ShowPanel(false);
    HidePanel();
}

void UISettingsPanel::ShowPanel(bool show) {
    const SettingsString& texts = Global::ApplicationStrings.Settings;
    UI::SetText(lblTitle, texts.Title);
    UI::SetText(lblMusic, texts.Music);
    UI::SetText(lblSoundFx, texts.SoundFx);
    UI::SetText(lblMoveHint, TextManager::GetLocalizedTextMain("SettingsMoveHint"));
    UI::SetText(lblPlayerId, texts.PlayerId);
    // What the player sees as the player id is the device id.
    UI::SetText(lblPlayerIdValue, ApplicationSettings::DeviceId());
    // Buttons and labels go into one list through their common base. The switch buttons, the
    // pictures and the credits are left out, so on closing they go with the panel itself.
    for (engine::Component* widget : std::initializer_list<engine::Component*>{
             btnClose, lblTitle, lblMusic, lblSoundFx, lblMoveHint, lblPlayerId, lblPlayerIdValue}) {
        UI::Show(widget, show);
    }
}

void UISettingsPanel::SetMusicStatus(bool isOn) {
    ShowSwitch(lblMusic, imgMusicOn, imgMusicOff, btnSwitchMusicOn, btnSwitchMusicOff, isOn);
}

void UISettingsPanel::SetSoundFxStatus(bool isOn) {
    ShowSwitch(lblSoundFx, imgSoundFxOn, imgSoundFxOff, btnSwitchSoundFxOn, btnSwitchSoundFxOff, isOn);
}

void UISettingsPanel::SetMoveHintStatus(bool isOn) {
    ShowSwitch(lblMoveHint, imgMoveHintOn, imgMoveHintOff, btnSwitchMoveHintOn, btnSwitchMoveHintOff, isOn);
}
