/*
 * Lays the tutorial over the asking screen and leads the player through one chapter. InitPanel
 * makes the view visible and calls the tutorial controller's Init; ShowTutorial then takes the
 * chapter's paragraphs and the completion action, and each tap on the button moves the paragraph
 * index on and repaints through ShowParagraph. When the index passes the end, Finish runs the
 * action. Build has to come before a chapter starts, because it creates the widgets that
 * ShowParagraph fills.
 */
#include "game/screens/tutorial/UITutorialPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/art/TimedEffect.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/shell/panels/PanelsManager.h"
#include "game/shell/services/ApplicationSettings.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

#include <tuple>
#include <utility>

namespace UI = Halvane::Utils::UserInterface;

namespace {

// The speech box fills the lower part of the screen; the illustration stands above it, over the
// dimmed screen the tutorial explains, its swelling glow clear of the home screen's logo.
constexpr engine::Vec2 BOX{960, 600};
// Positions are centres with y growing upwards, so the box spans -800 to -200.
constexpr float BOX_Y = -500;
constexpr float SPEAKER_SIZE = 250;
// The box's top edge is at -200, which puts the speaker's centre at -160: a frame of 250 reaches
// from -285 to -35 and overlaps the box by 85.
constexpr engine::Vec2 SPEAKER_AT{-330, BOX_Y + BOX.y / 2 + 40};
constexpr float ART_SIZE = 340;
constexpr float ART_Y = 220;
constexpr engine::Vec2 TEXT_BOX{860, 320};
// The text sits 55 above the box's centre to leave room for the button row: it spans -605 to -285,
// and the button's top edge is at -647.
constexpr float TEXT_Y = BOX_Y + 55;
constexpr engine::Vec2 SKIP_SIZE{420, 130};
// Measured from the box's bottom edge: -500 - 300 + 88 = -712, so a button 130 high ends 23 above
// that edge. A change of BOX moves it along.
constexpr engine::Vec2 SKIP_AT{220, BOX_Y - BOX.y / 2 + 88};
constexpr float DOT_SIZE = 26;
constexpr engine::Color DOT_ON = ScreenTheme::GOLD_TEXT;
constexpr engine::Color DOT_OFF = engine::Color::Rgb(0xFFFFFF, 0x40);

// The one text of the tutorial that is not a paragraph: the button's caption, in the two
// languages of the table, "Got it" on the last paragraph.
const char* SkipCaption(bool last) {
    // Read on each call, so a change of language shows with the next paragraph. Whatever is not
    // exactly "IT" gets English.
    const bool italian = ApplicationSettings::ApplicationLanguage() == "IT";
    if (last) {
        return italian ? "Ho capito!" : "Got it!";
    }
    return italian ? "Avanti" : "Next";
}

// A gentle, endless swell: the tutorial breathes while the player reads.
void Pulse(engine::Object* object, float duration, float peakScale, float peakAt) {
    // The first and last keys are equal, so the loop closes without a jump; peakAt places the
    // swell between them.
    auto* pulse = object->AddComponent<TimedEffect>();
    pulse->loop = true;
    pulse->duration = duration;
    pulse->scaleKeys = {1.0f, peakScale, 1.0f};
    pulse->peakAt = peakAt;
}

} // namespace

// Creates the widgets back to front, since later children are drawn over earlier ones: the
// illustration's glow, sparkles, rim, disc and picture, then the speech box, and the speaker last
// so that the portrait lies over the box's edge. Texts and pictures stay empty or provisional
// until ShowParagraph fills them.
void UITutorialPanel::Build() {
    engine::Object* panel = object();
    ViewBuilder::FillWith(panel, engine::Color::Rgb(0x05061A, 0xB8));

    // One parent for the whole illustration, so ShowParagraph can hide the glow, sparkles and disc
    // together when a paragraph has no picture.
    areaTutorialImage = panel->CreateChild("areaTutorialImage");
    engine::SetSize(areaTutorialImage, {ART_SIZE + 140, ART_SIZE + 140});
    DialogWidgets::Place(areaTutorialImage, {0, ART_Y});
    // A corner radius of half the side turns the square panel into a circle, here 480 across with
    // a radius of 240. The rim and the disc below use the same trick.
    engine::Image* glow =
        DialogWidgets::AddPanel(areaTutorialImage, "imgGlow", {ART_SIZE + 140, ART_SIZE + 140},
                                ScreenTheme::SKY.WithAlpha(0.22f), (ART_SIZE + 140) / 2);
    // At its peak the glow is 480 * 1.1 = 528 across, so around the centre at 220 it reaches from
    // -44 up to 484.
    Pulse(glow->object(), 2.0f, 1.1f, 0.5f);
    // Two sparkles twinkling at the picture's corners, one after the other.
    for (const auto& [name, at, delay] : {std::tuple{"imgSparkleLeft", engine::Vec2{-210, 150}, 0.2f},
                                          std::tuple{"imgSparkleRight", engine::Vec2{215, -140}, 0.7f}}) {
        engine::Image* sparkle =
            BattleEffects::AddPicture(areaTutorialImage, name, ArtPictures::SPARKLES, {96, 96});
        DialogWidgets::Place(sparkle->object(), at);
        // Both loops last 1.4, so the different peak positions keep the sparkles out of step for
        // as long as they run.
        Pulse(sparkle->object(), 1.4f, 1.3f, delay);
    }
    // A gold-rimmed sky disc, so dark pictures (a bomb, swords) stand out from the dimmed screen.
    DialogWidgets::AddPanel(areaTutorialImage, "imgRim", {ART_SIZE + 70, ART_SIZE + 70},
                            ScreenTheme::PORTRAIT_RING, (ART_SIZE + 70) / 2);
    // The disc is 390 across on a rim of 410, which leaves a gold ring 10 wide.
    DialogWidgets::AddPanel(areaTutorialImage, "imgDisc", {ART_SIZE + 50, ART_SIZE + 50},
                            ScreenTheme::SKY_LOW, (ART_SIZE + 50) / 2);
    imgTutorial = BattleEffects::AddPicture(areaTutorialImage, "imgTutorial", "", {ART_SIZE, ART_SIZE});

    engine::Image* edge =
        DialogWidgets::AddPanel(panel, "modalArea", {BOX.x + 16, BOX.y + 16}, ScreenTheme::DIALOG_EDGE, 52);
    // The frame takes the taps that land on the box beside the button.
    edge->raycastTarget = true;
    DialogWidgets::Place(edge->object(), {0, BOX_Y});
    engine::Image* box = DialogWidgets::AddPanel(edge->object(), "box", BOX, ScreenTheme::DIALOG, 46);
    engine::Image* inner = DialogWidgets::AddPanel(box->object(), "inner", {BOX.x - 48, TEXT_BOX.y + 60},
                                                   ScreenTheme::DIALOG_INNER, 32);
    // The constants are given in the panel's coordinates, but children of the box are placed from
    // its centre, so BOX_Y is taken off again: -445 + 500 = 55.
    DialogWidgets::Place(inner->object(), {0, TEXT_Y - BOX_Y});

    lblParagraphText = ViewBuilder::AddLabel(box->object(), "lblParagraphText", "", 46, TEXT_BOX);
    lblParagraphText->alignment = engine::TextAlign::Left;
    // A long paragraph shrinks from 46 down to 30 at the smallest to stay inside TEXT_BOX.
    lblParagraphText->autoSize = true;
    lblParagraphText->minFontSize = 30;
    lblParagraphText->lineSpacing = 1.1f;
    DialogWidgets::Place(lblParagraphText->object(), {0, TEXT_Y - BOX_Y});

    pageDots = box->object()->CreateChild("pageDots");
    engine::SetSize(pageDots, {360, DOT_SIZE});
    // Shares the button's height, -712 + 500 = -212, so dots and button form one row.
    DialogWidgets::Place(pageDots, {-230, SKIP_AT.y - BOX_Y});

    btnSkipParagraph = DialogWidgets::AddButton(box->object(), "btnSkipParagraph", SkipCaption(false),
                                                ScreenTheme::BUTTON_GREEN, SKIP_SIZE, 54);
    DialogWidgets::Place(btnSkipParagraph->object(), SKIP_AT - engine::Vec2{0, BOX_Y});
    lblSkipParagraph = DialogWidgets::CaptionOf(btnSkipParagraph);

    // The speaker leans over the box's top edge, so the text reads as said by them.
    imgSpeaker = DialogWidgets::AddPortrait(panel, "imgSpeaker", SPEAKER_SIZE, ScreenTheme::PORTRAIT_RING);
    // The picture sits two levels inside its portrait frame, so the frame is what has to be moved.
    // The pulse below goes on the picture itself, which leaves the ring still.
    DialogWidgets::Place(imgSpeaker->object()->parent()->parent(), SPEAKER_AT);
    Pulse(imgSpeaker->object(), 1.8f, 1.06f, 0.5f);

    Fields = {btnSkipParagraph};
}

// The controller comes last on purpose: its Init starts the chapter, and a chapter without
// paragraphs runs its action at once. Showing the panel after that could lay the tutorial over the
// screen the action has just opened.
void UITutorialPanel::InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) {
    Remember(hub, switcher);
    if (panelsManager != nullptr) {
        panelsManager->ShowPanels({this});
    }
    UI::Show(object(), true);
    if (GameManager::Tutorial() != nullptr) {
        GameManager::Tutorial()->Init();
    }
}

void UITutorialPanel::DisposePanel() {
    if (btnSkipParagraph != nullptr) {
        btnSkipParagraph->onClick.RemoveAllListeners();
    }
    if (GameManager::Tutorial() != nullptr) {
        GameManager::Tutorial()->Dispose();
    }
    HidePanel();
}

void UITutorialPanel::ShowTutorial(TutorialChapterIdEnum tutorialChapterIdEnum,
                                   std::function<void()> onFinished) {
    currentParagraphIndex = 0;
    if (!tutorialResourcePath.empty()) {
        scriptableObjectTutorial = ScriptableObjectTutorial::Load(tutorialResourcePath);
    }
    tutorialParagraphs = scriptableObjectTutorial.GetTutorialParagraphsById(tutorialChapterIdEnum);
    // Stored before the check for an empty chapter, because Finish takes the action from this
    // member.
    onFinishedTutorialCallback = std::move(onFinished);
    if (btnSkipParagraph != nullptr) {
        // One handler, however often a chapter starts while the view stays open.
        btnSkipParagraph->onClick.RemoveAllListeners();
        // The index goes up before the call: with three paragraphs the taps ask for 1, 2 and then
        // 3, which is past the end and finishes the chapter.
        btnSkipParagraph->onClick.AddListener([this] { ShowParagraph(++currentParagraphIndex); });
    }
    // Covers both a chapter the table lacks and one with an empty list. Leaving here also keeps a
    // count of 0 away from BuildPageDots, where count - 1 would wrap around.
    if (!tutorialParagraphs || tutorialParagraphs->empty()) {
        engine::LogWarning("Tutorial: no paragraphs for chapter " +
                           std::to_string(static_cast<int>(tutorialChapterIdEnum)) + "; it is skipped.");
        Finish();
        return;
    }
    BuildPageDots(tutorialParagraphs->size());
    ShowParagraph(0);
}

// Repaints the whole view for one paragraph but leaves currentParagraphIndex alone; the button's
// handler moves that. A negative index ends the chapter just as one past the end does.
void UITutorialPanel::ShowParagraph(std::int32_t index) {
    if (!tutorialParagraphs) {
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= tutorialParagraphs->size()) {
        Finish();
        return;
    }
    const TutorialParagraph& paragraph = (*tutorialParagraphs)[static_cast<std::size_t>(index)];
    DialogWidgets::SetPicture(imgSpeaker, paragraph.SpeakerImage,
                              {SPEAKER_SIZE * 0.74f, SPEAKER_SIZE * 0.74f});
    UI::Show(imgSpeaker, true);
    UI::SetText(lblParagraphText, GetParagraphText(paragraph));
    UI::Show(lblParagraphText, true);
    // A missing picture and an empty path both count as not illustrated. The previous picture then
    // stays loaded but hidden.
    const bool illustrated = paragraph.TutorialImage && !paragraph.TutorialImage->empty();
    if (illustrated) {
        DialogWidgets::SetPicture(imgTutorial, *paragraph.TutorialImage, {ART_SIZE, ART_SIZE});
    }
    UI::Show(imgTutorial, illustrated);
    UI::Show(areaTutorialImage, illustrated);
    // Adding 1 to the index avoids a subtraction on the unsigned size: with three paragraphs,
    // index 2 is the last.
    const bool last = static_cast<std::size_t>(index) + 1 == tutorialParagraphs->size();
    UI::SetText(lblSkipParagraph, SkipCaption(last));
    UI::Show(btnSkipParagraph, true);
    for (std::size_t i = 0; i < pageDotImages.size(); ++i) {
        pageDotImages[i]->color = static_cast<std::int32_t>(i) == index ? DOT_ON : DOT_OFF;
    }
}

const std::string& UITutorialPanel::GetParagraphText(const TutorialParagraph& paragraph) {
    // Returns a reference into the paragraph, so the result is valid only as long as that
    // paragraph lives.
    return ApplicationSettings::ApplicationLanguage() == "IT" ? paragraph.TextIta : paragraph.TextEng;
}

void UITutorialPanel::BuildPageDots(std::size_t count) {
    if (pageDots == nullptr) {
        return;
    }
    // Destroyed at the end of the frame: the new dots are the ones kept.
    for (engine::Image* dot : pageDotImages) {
        engine::Destroy(dot->object());
    }
    // The old pointers must go before the new dots are added, or ShowParagraph would colour
    // destroyed images.
    pageDotImages.clear();
    const float step = DOT_SIZE * 1.7f;
    // Centres the row on its parent: three dots with a step of 26 * 1.7 = 44.2 stand at -44.2, 0
    // and 44.2, and a single dot stands at 0.
    const float first = -step * static_cast<float>(count - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        engine::Image* dot = DialogWidgets::AddPanel(pageDots, "dot" + std::to_string(i),
                                                     {DOT_SIZE, DOT_SIZE}, DOT_OFF, DOT_SIZE / 2);
        DialogWidgets::Place(dot->object(), {first + step * static_cast<float>(i), 0});
        pageDotImages.push_back(dot);
    }
}

// Moves the action into a local before running it, so the action may start another chapter: the
// new action is stored in the emptied member and is not wiped when this one returns.
void UITutorialPanel::Finish() {
    // Once: a tap that arrives before the action has closed the tutorial finds nothing to run.
    if (std::function<void()> action = std::exchange(onFinishedTutorialCallback, nullptr)) {
        action();
    }
}
