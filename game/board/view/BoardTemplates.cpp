/*
 * Builds the template objects for a board's dots and effects and hands them to the board view.
 * Make creates them from the pictures and the board's size, and ApplyTo then lends them to a view
 * as raw pointers. The templates stay owned here, so they must outlive the view's use of them.
 */
#include "game/board/view/BoardTemplates.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/board/BoardGeometry.h"
#include "game/board/view/DotPiece.h"
#include "game/board/view/DotsBoardView.h"
#include "game/board/view/TimedRemoval.h"

namespace {

// Every dot template shares one size and carries a DotPiece, so the view can treat plain and
// special dots alike.
std::unique_ptr<engine::Object> Piece(const char* name, const engine::Sprite& picture) {
    auto object = std::make_unique<engine::Object>(name);
    engine::SetSize(object.get(), {BoardTemplates::PIECE_SIZE, BoardTemplates::PIECE_SIZE});
    object->AddComponent<engine::SpriteRenderer>(picture);
    object->AddComponent<DotPiece>();
    return object;
}

// Effects get a TimedRemoval in place of a DotPiece, so they do not have to be cleared by hand.
std::unique_ptr<engine::Object> Effect(const char* name, const engine::Sprite& picture, engine::Vec2 size) {
    auto object = std::make_unique<engine::Object>(name);
    engine::SetSize(object.get(), size);
    object->AddComponent<engine::SpriteRenderer>(picture);
    object->AddComponent<TimedRemoval>(BoardTemplates::EFFECT_SECONDS);
    return object;
}

} // namespace

BoardTemplates BoardTemplates::Make(const Pictures& pictures, int rows, int columns) {
    const float cell = BoardGeometry::CELL_SIZE;
    BoardTemplates made;
    // Has no picture of its own: this one template serves the ordinary dots.
    made.emptyDot = Piece("Dot", {});
    made.horizontalExplosionDot = Piece("HorizontalExplosionDot", pictures.horizontalExplosion);
    made.verticalExplosionDot = Piece("VerticalExplosionDot", pictures.verticalExplosion);
    made.sameTypeExplosionDot = Piece("SameTypeExplosionDot", pictures.sameTypeExplosion);
    made.bombExplosionDot = Piece("BombExplosionDot", pictures.bombExplosion);
    made.explodingDot = Effect("ExplodingDot", pictures.removal, {cell, cell});
    // Line effects span the whole board: with 8 columns this one is 8 cells wide and 1 high. A
    // board of another size therefore needs its own templates.
    made.horizontalExplosionEffect = Effect("HorizontalExplosionEffect", pictures.lineExplosion,
                                            {cell * static_cast<float>(columns), cell});
    made.verticalExplosionEffect =
        Effect("VerticalExplosionEffect", pictures.lineExplosion, {cell, cell * static_cast<float>(rows)});
    // Three cells each way: the centre cell and one neighbour on every side.
    made.bombExplosionEffect = Effect("BombExplosionEffect", pictures.areaExplosion, {cell * 3, cell * 3});
    made.sameTypeExplosionEffect =
        Effect("SameTypeExplosionEffect", pictures.areaExplosion, {cell * 2, cell * 2});
    return made;
}

void BoardTemplates::ApplyTo(DotsBoardView& view) const {
    view.emptyDotPrefab = emptyDot.get();
    view.horizontalExplosionPrefab = horizontalExplosionDot.get();
    view.verticalExplosionPrefab = verticalExplosionDot.get();
    view.sameTypeExplosionPrefab = sameTypeExplosionDot.get();
    view.bombExplosionPrefab = bombExplosionDot.get();
    view.explodingDotPrefab = explodingDot.get();
    view.horizontalExplosionEffect = horizontalExplosionEffect.get();
    view.verticalExplosionEffect = verticalExplosionEffect.get();
    view.bombExplosionEffect = bombExplosionEffect.get();
    view.sameTypeExplosionEffect = sameTypeExplosionEffect.get();
}
