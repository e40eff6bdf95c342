/*
 * Builds the template row of a level on the map and sets the parts that depend on its number and
 * on whether it is open. BuildTemplate stacks the node's faces, numbers, boss marks and stars
 * around one button and leaves node, name and path dots without their final places. After cloning,
 * RemapReferences must run first; PlaceOnPath then puts the row on its side of the zigzag, and
 * ShowOpen tints the name and the dots. Neither of the two chooses which face, star or boss mark
 * is visible.
 */
#include "game/screens/lists/LevelListElementPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/OutlinedLabel.h"
#include "game/screens/lists/ListRowLook.h"
#include "game/shell/ui/DialogWidgets.h"

#include <string>

namespace {
// The height is the public HEIGHT, the same step PlaceOnPath uses to reach the node of the row
// above.
constexpr engine::Vec2 ROW{1000, LevelListElementPrefab::HEIGHT};
constexpr float NODE = 180;
constexpr float NODE_X = 170;
constexpr float NAME_X = 220;
constexpr engine::Color ACTIVE = engine::Color::Rgb(0xF5A623);
constexpr engine::Color ACTIVE_INNER = engine::Color::Rgb(0xFFC93C);
constexpr engine::Color LOCKED = engine::Color::Rgb(0x596277);
constexpr engine::Color LOCKED_INNER = engine::Color::Rgb(0x737D93);
constexpr engine::Color COMPLETED = engine::Color::Rgb(0x4CBF4F);
constexpr engine::Color PATH = engine::Color::Rgb(0xFFE6A8, 0xD0);

// A round face with a lighter middle and a darker lip under it.
engine::Image* AddNodeFace(engine::Object* parent, const std::string& name, engine::Color rim,
                           engine::Color inner) {
    // The lip and the inner disc are children of the face, so showing or hiding the returned image
    // switches the whole node face.
    engine::Image* face = ListRowLook::AddDisc(parent, name, NODE, rim);
    ListRowLook::AddDisc(face->object(), "imgLip", NODE, DialogWidgets::Darker(rim), {0, -8})
        ->object()
        ->SetAsFirstSibling();
    ListRowLook::AddDisc(face->object(), "imgInner", NODE - 34, inner);
    return face;
}

engine::Label* AddNumber(engine::Object* parent, const std::string& name, engine::Color color) {
    OutlinedLabel* number = ListRowLook::AddCaption(parent, name, 84, {NODE - 30, NODE - 40}, {0, 4});
    number->color = color;
    number->outlineWidth = 5;
    return number;
}
} // namespace

std::unique_ptr<engine::Object> LevelListElementPrefab::BuildTemplate() {
    auto root = std::make_unique<engine::Object>("LevelListElementPrefab");
    engine::SetSize(root.get(), ROW);
    auto* row = root->AddComponent<LevelListElementPrefab>();

    // The path lies under the node; its dots are placed per row (PlaceOnPath).
    engine::Object* path = root->CreateChild("imgPathLeft");
    engine::SetSize(path, ROW);
    row->imgPathLeft = path->AddComponent<engine::Image>(engine::Color::Clear());
    // The path covers the full row, so it must let taps through; it is only a holder, and hiding
    // it hides its dots.
    row->imgPathLeft->raycastTarget = false;
    for (int i = 0; i < PATH_DOTS; ++i) {
        row->pathDots[i] = ListRowLook::AddDisc(path, "dot" + std::to_string(i), 28, PATH);
    }

    engine::Object* node = root->CreateChild("btnPlayLevel");
    // The button is 220 across against the node's 180, so taps up to 20 outside the visible circle
    // still count. The clear image gives it a round area to hit.
    engine::SetSize(node, {NODE + 40, NODE + 40});
    node->AddComponent<engine::Image>(engine::Color::Clear())->cornerRadius = (NODE + 40) / 2;
    row->btnPlayLevel = node->AddComponent<engine::Button>();
    // Created before the faces, the 240 wide glow lies behind them and shows as a ring 30 wide
    // around the node.
    row->imgFocus = ListRowLook::AddDisc(node, "imgFocus", NODE + 60, ListRowLook::GLOW);
    // The three faces cover one another exactly, so a row should show just one of them.
    row->imgActive = AddNodeFace(node, "imgActive", ACTIVE, ACTIVE_INNER);
    row->imgLocked = AddNodeFace(node, "imgLocked", LOCKED, LOCKED_INNER);
    row->imgCompleted = AddNodeFace(node, "imgCompleted", COMPLETED, DialogWidgets::Lighter(COMPLETED));
    row->lblBase = AddNumber(node, "lblBase", engine::Color::White());
    row->lblTextLocked = AddNumber(node, "lblTextLocked", engine::Color::Rgb(0xD5DAE6));
    // The lock hangs under the locked number and so appears and disappears with it.
    ListRowLook::AddPictureAt(row->lblTextLocked->object(), "imgLock", "twemoji/1f512", 64, {58, -58});
    row->imgBossBase =
        ListRowLook::AddPictureAt(node, "imgBossBase", "twemoji/1f409", 90, {0, NODE / 2 + 10});
    row->imgBossLocked =
        ListRowLook::AddPictureAt(node, "imgBossLocked", "twemoji/1f512", 70, {0, NODE / 2 + 10});
    row->imgIconStar1 =
        ListRowLook::AddPictureAt(node, "imgIconStar1", ArtPictures::STAR, 54, {-62, -NODE / 2});
    // The middle star sits 14 lower than its neighbours, so the three follow the round edge of the
    // node.
    row->imgIconStar2 =
        ListRowLook::AddPictureAt(node, "imgIconStar2", ArtPictures::STAR, 54, {0, -NODE / 2 - 14});
    row->imgIconStar3 =
        ListRowLook::AddPictureAt(node, "imgIconStar3", ArtPictures::STAR, 54, {62, -NODE / 2});

    OutlinedLabel* name = ListRowLook::AddCaption(root.get(), "lblName", 46, {440, 70}, {NAME_X, 22});
    name->outlineWidth = 4;
    row->lblName = name;
    OutlinedLabel* level = ListRowLook::AddCaption(root.get(), "lblEnemyLevel", 36, {440, 56}, {NAME_X, -36});
    level->color = ListRowLook::TEXT_MUTED;
    level->outlineWidth = 2;
    row->lblEnemyLevel = level;
    return root;
}

void LevelListElementPrefab::PlaceOnPath(int levelNumber) {
    // Level 1 gives -1, so its node stands at -170 and its name at 220; level 2 gives 1 and
    // mirrors both.
    const float side = levelNumber % 2 == 1 ? -1.0f : 1.0f;
    DialogWidgets::Place(btnPlayLevel != nullptr ? btnPlayLevel->object() : nullptr, {side * NODE_X, 0});
    for (engine::Label* label : {lblName, lblEnemyLevel}) {
        if (label != nullptr) {
            // Only x changes sides; the height set by the template is kept, so name and enemy
            // level stay one above the other.
            const engine::Vec3 at = label->object()->localPosition();
            DialogWidgets::Place(label->object(), {-side * NAME_X, at.y});
        }
    }
    // From this node up to the one of the row above, which stands on the other side; the ends
    // stay clear of both nodes.
    const engine::Vec2 from{side * NODE_X, 0};
    // The target is on the opposite side and one row height up, which holds only while the list
    // puts no spacing between rows.
    const engine::Vec2 to{-side * NODE_X, ROW.y};
    for (int i = 0; i < PATH_DOTS; ++i) {
        // t runs 0.3, 0.4, 0.5, 0.6, 0.7 over the five dots. For level 1 the first dot lands at
        // -68, 75 and the last at 68, 175. The division needs PATH_DOTS to be at least 2.
        const float t = 0.3f + 0.4f * static_cast<float>(i) / (PATH_DOTS - 1);
        if (pathDots[i] != nullptr) {
            DialogWidgets::Place(pathDots[i]->object(),
                                 {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
}

// Both branches set a colour, so a row can be switched either way more than once.
void LevelListElementPrefab::ShowOpen(bool open) {
    if (lblName != nullptr) {
        lblName->color = open ? engine::Color::White() : ListRowLook::TEXT_MUTED;
    }
    for (engine::Image* dot : pathDots) {
        if (dot != nullptr) {
            dot->color = open ? PATH : PATH.WithAlpha(0.35f);
        }
    }
}

void LevelListElementPrefab::RemapReferences(const engine::CloneMap& map) {
    // The list holds the addresses of the fields, so the mapped pointer is written back into the
    // row; a list of plain pointers would only change copies.
    for (engine::Image** image :
         {&imgPathLeft, &imgLocked, &imgActive, &imgCompleted, &imgFocus, &imgBossLocked, &imgBossBase,
          &imgIconStar1, &imgIconStar2, &imgIconStar3}) {
        *image = map.Map(*image);
    }
    for (engine::Label** label : {&lblTextLocked, &lblBase, &lblName, &lblEnemyLevel}) {
        *label = map.Map(*label);
    }
    btnPlayLevel = map.Map(btnPlayLevel);
    // The reference to the pointer serves the same end for the array: each slot itself is
    // replaced.
    for (engine::Image*& dot : pathDots) {
        dot = map.Map(dot);
    }
}
