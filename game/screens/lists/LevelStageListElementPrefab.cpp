/*
 * Builds the template of a stage row and adjusts its clones. BuildTemplate makes the object tree
 * once and keeps pointers to its widgets in the row component. ListElementsManager clones that
 * template for a stage, fills in the texts and calls Decorate for the parts that depend on the
 * record. RemapReferences has to turn the pointers to the clone's own widgets before Decorate uses
 * them, or the template would be changed instead.
 */
#include "game/screens/lists/LevelStageListElementPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/DialogWidgets.h"

namespace {
constexpr engine::Vec2 ROW{960, 440};
constexpr engine::Vec2 CARD{940, 410};
constexpr float RADIUS = 44;
// This gives -470 + 180 = -290, so the 290 wide disc behind the picture spans -435 to -145, and
// the text box (95 ± 225) starts just right of it at -130.
constexpr float ART_X = -CARD.x / 2 + 180;
// The text stands between the picture and the go mark (or the lock) on the right.
constexpr float TEXT_X = 95;
constexpr float TEXT_WIDTH = 450;
constexpr float NAME_Y = 50;
} // namespace

std::unique_ptr<engine::Object> LevelStageListElementPrefab::BuildTemplate() {
    auto root = std::make_unique<engine::Object>("LevelStageListElementPrefab");
    engine::SetSize(root.get(), ROW);
    auto* row = root->AddComponent<LevelStageListElementPrefab>();

    engine::Object* button = root->CreateChild("StageButton");
    engine::SetSize(button, CARD);
    button->AddComponent<engine::Image>(engine::Color::Clear())->cornerRadius = RADIUS;
    row->StageButton = button->AddComponent<engine::Button>();
    // The Locked cover below dims a closed stage already; greyed under it too, its text fades.
    row->StageButton->disabledColor = engine::Color::White();
    row->imgFace = ListRowLook::AddRaisedFace(button, "imgCard", CARD, engine::Color::Rgb(0x4C79C9), RADIUS);
    engine::Object* face = row->imgFace->object();

    ListRowLook::AddDisc(face, "imgArtBack", 290, engine::Color::Rgb(0x000000, 0x40), {ART_X, 0});
    // The three pictures share one spot, so whoever fills the row has to hide the ones that do not
    // apply.
    row->ImgBase = ListRowLook::AddPictureAt(face, "ImgBase", "twemoji/1f3de", 200, {ART_X, 0});
    row->ImgBoss = ListRowLook::AddPictureAt(face, "ImgBoss", "twemoji/1f409", 240, {ART_X, 0});
    row->ImgLocked = ListRowLook::AddPictureAt(face, "ImgLocked", "twemoji/1f512", 190, {ART_X, 0});

    OutlinedLabel* name = ListRowLook::AddCaption(face, "StageName", 84, {TEXT_WIDTH, 110}, {TEXT_X, NAME_Y});
    name->alignment = engine::TextAlign::Left;
    name->outlineWidth = 5;
    row->StageName = name;
    OutlinedLabel* description =
        ListRowLook::AddCaption(face, "StageDescription", 40, {TEXT_WIDTH, 110}, {TEXT_X, -62});
    description->alignment = engine::TextAlign::Left;
    description->color = ListRowLook::TEXT_LIGHT;
    description->outlineWidth = 2;
    description->wordWrap = true;
    row->StageDescription = description;
    row->imgGo = ListRowLook::AddPictureAt(face, "imgGo", "twemoji/25b6", 90, {CARD.x / 2 - 76, 0});

    // Over the whole card, so a closed stage reads as closed at a glance.
    engine::Image* locked =
        DialogWidgets::AddPanel(root.get(), "Locked", CARD, ListRowLook::LOCKED_DIM, RADIUS);
    row->Locked = locked->object();
    // A child of the cover, so it shows and hides with it. It stands exactly where the go mark is,
    // at x = 470 - 76 = 394, which is why Decorate hides that mark on a closed stage.
    ListRowLook::AddPictureAt(row->Locked, "imgLock", "twemoji/1f512", 120, {CARD.x / 2 - 76, 0});
    return root;
}

void LevelStageListElementPrefab::Decorate(engine::Color face, bool hasDescription, bool available) {
    ListRowLook::Recolour(imgFace, face);
    // A stage without a description has its name in the middle of the card.
    DialogWidgets::Place(StageName != nullptr ? StageName->object() : nullptr,
                         {TEXT_X, hasDescription ? NAME_Y : 0});
    if (imgGo != nullptr) {
        imgGo->object()->SetActive(available);
    }
}

// A widget pointer added to the class needs its line here too, or a clone's copy would still lead
// to the template's widget.
void LevelStageListElementPrefab::RemapReferences(const engine::CloneMap& map) {
    StageButton = map.Map(StageButton);
    StageName = map.Map(StageName);
    StageDescription = map.Map(StageDescription);
    Locked = map.Map(Locked);
    ImgBase = map.Map(ImgBase);
    ImgLocked = map.Map(ImgLocked);
    ImgBoss = map.Map(ImgBoss);
    imgFace = map.Map(imgFace);
    imgGo = map.Map(imgGo);
}
