// UILevelSelectionPanel::Build: the widget tree of the level selection, in the look of the home
// and battle screens (a sky over a meadow, a dark board under the lists, raised game buttons).

#include "game/screens/levelselection/UILevelSelectionPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/levelselection/EnemyLevelDetailCardPrefab.h"
#include "game/screens/levelselection/PendingScroll.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"

#include <string>

namespace {

// These flat colours are for the level selection alone; the meadow, the shadow and the start and
// close buttons take theirs from ScreenTheme.
constexpr engine::Color SKY = engine::Color::Rgb(0x3F8FD8);
constexpr engine::Color BOARD = engine::Color::Rgb(0x1B2A44);
constexpr engine::Color RIBBON = engine::Color::Rgb(0xF5B82E);
constexpr engine::Color BACK = engine::Color::Rgb(0x3F8CE0);
constexpr engine::Color START_DISABLED = engine::Color::Rgb(0x6B7385);

// Positions count from the middle of the canvas with y upwards. The board reaches from -120 - 820
// = -940 to -120 + 820 = 700, and the 130 high ribbon at 845 starts at 780, so 80 units stay free
// between header and list. A change to one of these numbers needs the others checked.
constexpr float HEADER_Y = 845;
constexpr engine::Vec2 BOARD_SIZE{1040, 1640};
constexpr float BOARD_Y = -120;
constexpr engine::Vec2 DETAILS{940, 1440};

// The battle's sky over a meadow; the lists' board covers most of it.
void AddScenery(engine::Object* panel) {
    engine::Object* scenery = panel->CreateChild("Scenery");
    engine::EnsureRect(scenery)->fillParent = true;
    constexpr float HORIZON = -160;
    constexpr float TOP = engine::CANVAS_HEIGHT / 2.0f;
    // The two shapes meet at the horizon and fill the canvas between them: the sky runs from -160
    // up to TOP, the meadow from -160 down to -TOP. Each centre is the mean of its two edges, so
    // HORIZON can move without opening a gap.
    ViewBuilder::AddShape(scenery, "imgSky", {engine::CANVAS_WIDTH, TOP - HORIZON}, {0, (TOP + HORIZON) / 2},
                          SKY);
    ViewBuilder::AddShape(scenery, "imgMeadow", {engine::CANVAS_WIDTH, TOP + HORIZON},
                          {0, (HORIZON - TOP) / 2}, ScreenTheme::GROUND);
}

// A raised back button with an arrow, at the header's left.
engine::Button* AddBackButton(engine::Object* parent, const std::string& name) {
    engine::Button* button = DialogWidgets::AddButton(parent, name, "", BACK, {150, 130});
    ListRowLook::AddPictureAt(button->object(), "imgArrow", "twemoji/2b05", 78, {0, 4});
    // At 150 wide the button ends at -440 + 75 = -365, and the ribbon of AddTitle begins at 80 -
    // 390 = -310, which leaves 55 between them.
    DialogWidgets::Place(button->object(), {-440, HEADER_Y});
    return button;
}

// The title ribbon beside the back button; answers its label.
engine::Label* AddTitle(engine::Object* parent, const std::string& name) {
    engine::Image* ribbon = ListRowLook::AddRaisedFace(parent, "imgRibbon", {780, 130}, RIBBON, 36);
    // The raised face sits inside a holder, so the holder is moved and not the image; placing the
    // image alone would shift it within its holder. The title hangs under the face and follows.
    DialogWidgets::Place(ribbon->object()->parent(), {80, HEADER_Y});
    OutlinedLabel* title = ListRowLook::AddCaption(ribbon->object(), name, 66, {740, 110}, {0, 0});
    title->outlineWidth = 5;
    title->outlineColor = DialogWidgets::Darker(DialogWidgets::Darker(RIBBON));
    return title;
}

// A dark board under a vertical scroll list; answers the scroll content that receives the rows.
engine::Object* AddScrollList(engine::Object* parent, const std::string& scrollName,
                              const std::string& contentName, float spacing) {
    // The board is created before the viewport, so the rows draw over it. It is a sibling of the
    // viewport and stays still while the content scrolls.
    DialogWidgets::Place(DialogWidgets::AddPanel(parent, "imgBoard", BOARD_SIZE, BOARD, 44)->object(),
                         {0, BOARD_Y});
    engine::Object* viewport = parent->CreateChild(scrollName);
    // 40 less than the board each way leaves a rim of 20 on each side, so rows are cut off inside
    // the board's rounded edge.
    engine::SetSize(viewport, {BOARD_SIZE.x - 40, BOARD_SIZE.y - 40});
    DialogWidgets::Place(viewport, {0, BOARD_Y});
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    engine::Object* content = viewport->CreateChild(contentName);
    // The height starts at 0 because fitContent sets it from the rows and the padding once rows
    // are added. The width is fixed to the viewport's.
    engine::SetSize(content, {BOARD_SIZE.x - 40, 0});
    auto* layout = content->AddComponent<engine::VerticalLayout>();
    layout->spacing = spacing;
    layout->padding = {0, 0, UILevelSelectionPanel::LIST_TOP_PADDING, 40};
    layout->fitContent = true;
    // The scroll view moves this object, so rows must be added to the content and not to the
    // viewport.
    scroll->content = content;
    return content;
}

// The views fill the same area and overlap; Build hides none of them, so which one is seen is
// settled later by the panel's show and hide methods.
engine::Object* AddView(engine::Object* panel, const std::string& name) {
    engine::Object* view = panel->CreateChild(name);
    engine::EnsureRect(view)->fillParent = true;
    return view;
}

} // namespace

// Siblings draw in the order they are created, so the scenery must come first and the details
// last, over the level map. The card templates stay outside this tree, and Fields is filled at the
// end because its pointers are null until the three builders have run.
void UILevelSelectionPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
    AddScenery(object());
    BuildStages();
    BuildLevels();
    BuildLevelDetails();

    // Each entry ties the address of an owning member to the name and colour of its template, so
    // the loop can fill the five members in place. A new rarity needs a member, an entry here and
    // a case in CardTemplateFor.
    const std::pair<std::unique_ptr<engine::Object>*, std::pair<const char*, engine::Color>> cards[] = {
        {&commonEnemyLevelDetailCardPrefab,
         {"commonEnemyLevelDetailCardPrefab", engine::Color::Rgb(0x8A94A6)}},
        {&uncommonEnemyLevelDetailCardPrefab,
         {"uncommonEnemyLevelDetailCardPrefab", engine::Color::Rgb(0x4CBF4F)}},
        {&rareEnemyLevelDetailCardPrefab, {"rareEnemyLevelDetailCardPrefab", engine::Color::Rgb(0x3F8CE0)}},
        {&epicEnemyLevelDetailCardPrefab, {"epicEnemyLevelDetailCardPrefab", engine::Color::Rgb(0x9B59D6)}},
        {&legendaryEnemyLevelDetailCardPrefab,
         {"legendaryEnemyLevelDetailCardPrefab", engine::Color::Rgb(0xF39C12)}},
    };
    for (const auto& [slot, look] : cards) {
        *slot = EnemyLevelDetailCardPrefab::BuildTemplate(look.first, look.second);
    }
    // The values go in by position, in the order the structs declare them. The buttons share one
    // type, so reordering them in the header would swap them here without a compile error.
    Fields = {{stagesScrollContainer, levelsScrollContainer},
              {btnCloseLevelDetail, btnStageBack, btnLevelBack, btnStartGame}};
}

void UILevelSelectionPanel::BuildStages() {
    stagesContainer = AddView(object(), "stagesContainer");
    btnStageBack = AddBackButton(stagesContainer, "btnStageBack");
    lblStageSelectionTitle = AddTitle(stagesContainer, "lblStageSelectionTitle");
    stagesScrollContainer = AddScrollList(stagesContainer, "stagesScroll", "stagesScrollContainer", 26);
}

void UILevelSelectionPanel::BuildLevels() {
    levelsContainer = AddView(object(), "levelsContainer");
    btnLevelBack = AddBackButton(levelsContainer, "btnLevelBack");
    lblLevelSelectionTitle = AddTitle(levelsContainer, "lblLevelSelectionTitle");
    // The spacing must stay 0: a level row draws its dotted path exactly one row height up to the
    // node above, and a gap between rows would leave the path short of it.
    levelsScrollContainer = AddScrollList(levelsContainer, "levelsScroll", "levelsScrollContainer", 0);
    // AddScrollList answers the content, so its parent is the viewport that carries the
    // ScrollView; PendingScroll goes on that same object.
    levelsScroll = levelsScrollContainer->parent();
    levelsScroll->AddComponent<PendingScroll>();
}

void UILevelSelectionPanel::BuildLevelDetails() {
    levelDetailsContainer = AddView(object(), "levelDetailsContainer");
    // The dimmed backdrop takes the taps meant for the map beneath.
    levelDetailsContainer->AddComponent<engine::Image>(ScreenTheme::SHADOW.WithAlpha(0.62f));
    OutlinedLabel* title = nullptr;
    engine::Object* box = DialogWidgets::AddDialog(levelDetailsContainer, DETAILS, RIBBON, &title);
    // As with the raised faces, the dialog's outer object is moved, so the frame and the box stay
    // together.
    DialogWidgets::Place(box->parent(), {0, -30});
    title->object()->SetName("lblLevelTitle");
    lblLevelTitle = title;

    // With the box 1440 high, the caption's centre is 720 - 210 = 510 and its lower edge 470, just
    // above the grid's top at 460.
    OutlinedLabel* caption =
        ListRowLook::AddCaption(box, "lblLevelName", 52, {800, 80}, {0, DETAILS.y / 2 - 210});
    caption->color = ScreenTheme::GOLD_TEXT;
    caption->outlineWidth = 4;
    lblLevelName = caption;

    levelDetailsEnemiesContainer = box->CreateChild("levelDetailsEnemiesContainer");
    // Exactly two columns and two rows of cards: 2 * 420 + 30 = 870 wide and 2 * 470 + 30 = 970
    // high. A fifth card would run below this area onto the start button.
    engine::SetSize(levelDetailsEnemiesContainer, {870, 970});
    DialogWidgets::Place(levelDetailsEnemiesContainer, {0, -25});
    auto* grid = levelDetailsEnemiesContainer->AddComponent<engine::GridLayout>();
    grid->cellSize = {420, 470};
    grid->cellSpacing = {30, 30};
    grid->columns = 2;

    const engine::Vec2 startSize{640, 150};
    // The centre is -720 + 125 = -595, so the button's top at -520 stays 10 under the grid. Both
    // start buttons share this place and size, so one can stand in for the other and only one
    // should be shown at a time.
    const engine::Vec2 startAt{0, -DETAILS.y / 2 + 125};
    btnStartGame =
        DialogWidgets::AddButton(box, "btnStartGame", "", ScreenTheme::BUTTON_GREEN, startSize, 64);
    DialogWidgets::Place(btnStartGame->object(), startAt);
    // The button is made with an empty text; its caption label is kept so the text can be set
    // later.
    lblStartGame = DialogWidgets::CaptionOf(btnStartGame);
    ListRowLook::AddPictureAt(btnStartGame->object(), "imgSwords", "twemoji/2694", 96,
                              {-startSize.x / 2 + 80, 4});

    btnStartGameDisabled =
        DialogWidgets::AddButton(box, "btnStartGameDisabled", "", START_DISABLED, startSize, 64);
    DialogWidgets::Place(btnStartGameDisabled->object(), startAt);
    btnStartGameDisabled->interactable = false;
    // Its colour and lock already say the level is closed; greyed over that, the caption fades.
    btnStartGameDisabled->disabledColor = engine::Color::White();
    lblStartGameDisabled = DialogWidgets::CaptionOf(btnStartGameDisabled);
    ListRowLook::AddPictureAt(btnStartGameDisabled->object(), "imgLock", "twemoji/1f512", 88,
                              {-startSize.x / 2 + 80, 4});

    btnCloseLevelDetail =
        DialogWidgets::AddButton(box, "btnCloseLevelDetail", "X", ScreenTheme::BUTTON_RED, {120, 120}, 64);
    // The centre lies at 434, 724, so the 120 wide button reaches 24 past the box's right edge and
    // 64 above its top. Being added last, it draws over the frame.
    DialogWidgets::Place(btnCloseLevelDetail->object(), {DETAILS.x / 2 - 36, DETAILS.y / 2 + 4});
}
