/*
 * Turns picture references into sprites and assembles the objects the board uses as templates.
 * Pictures makes the sprites, and MakeTemplates sets them on plated dot pieces or on bursts
 * animated by TimedEffect. Objects are sized in board units but sprites in canvas pixels, so
 * CELL_PIXELS has to match the scale the board is shown at for pictures to be rasterised at their
 * displayed size.
 */
#include "game/art/BoardArt.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/art/ArtPictures.h"
#include "game/art/TimedEffect.h"
#include "game/board/BoardGeometry.h"
#include "game/board/view/DotPiece.h"
#include "game/shell/ui/ViewBuilder.h"

namespace BoardArt {

namespace {

constexpr float PIXELS_PER_UNIT = CELL_PIXELS / BoardGeometry::CELL_SIZE;
// Leaves 7 percent of the piece free on each side, where the plate shows around the picture.
constexpr float PICTURE_SHARE = 0.86f;

// `units` is a length on the board: one cell gives 128 pixels and three cells give 384.
engine::Sprite Sized(std::string_view reference, float units) {
    const float pixels = units * PIXELS_PER_UNIT;
    return ViewBuilder::PictureSprite(reference, {pixels, pixels});
}

// A plate behind the dot's picture, then the picture itself (drawn in component order).
std::unique_ptr<engine::Object> Piece(const char* name, const engine::Sprite& picture, engine::Color plate) {
    auto object = std::make_unique<engine::Object>(name);
    const float size = BoardTemplates::PIECE_SIZE;
    // The object takes the full piece size, while its picture was made at PICTURE_SHARE of it.
    engine::SetSize(object.get(), {size, size});
    auto* disc = object->AddComponent<engine::Image>(plate);
    disc->cornerRadius = size * 0.3f;
    disc->raycastTarget = false;
    object->AddComponent<engine::SpriteRenderer>(picture);
    object->AddComponent<DotPiece>();
    return object;
}

// `size` is the area covered on the board, in board units, and is independent of the pixel size
// the picture was made at. TimedEffect's destroyAtEnd keeps its default, so a burst removes its
// own object once it has played.
std::unique_ptr<engine::Object> Burst(const char* name, const engine::Sprite& picture, engine::Vec2 size) {
    auto object = std::make_unique<engine::Object>(name);
    engine::SetSize(object.get(), size);
    object->AddComponent<engine::SpriteRenderer>(picture);
    auto* pop = object->AddComponent<TimedEffect>();
    pop->duration = BoardTemplates::EFFECT_SECONDS;
    pop->scaleKeys = {0.5f, 1.15f, 0.9f};
    pop->peakAt = 0.35f;
    pop->fadeFrom = 0.4f;
    return object;
}

} // namespace

engine::Sprite DotSprite(std::string_view reference) {
    // The same size as the special dots in Pictures, so normal and special dots look equally large
    // on their plates.
    return Sized(reference, BoardTemplates::PIECE_SIZE * PICTURE_SHARE);
}

BoardTemplates::Pictures Pictures() {
    const float piece = BoardTemplates::PIECE_SIZE * PICTURE_SHARE;
    BoardTemplates::Pictures pictures;
    pictures.horizontalExplosion = Sized(ArtPictures::SPECIAL_HORIZONTAL, piece);
    pictures.verticalExplosion = Sized(ArtPictures::SPECIAL_VERTICAL, piece);
    pictures.sameTypeExplosion = Sized(ArtPictures::SPECIAL_SAME_TYPE, piece);
    pictures.bombExplosion = Sized(ArtPictures::SPECIAL_BOMB, piece);
    pictures.removal = Sized(ArtPictures::SPARKLES, BoardGeometry::CELL_SIZE);
    pictures.lineExplosion = Sized(ArtPictures::LIGHTNING, BoardGeometry::CELL_SIZE);
    // Three cells wide because the bomb's effect covers three by three; made at one cell it would
    // have to be enlarged.
    pictures.areaExplosion = Sized(ArtPictures::COLLISION, BoardGeometry::CELL_SIZE * 3);
    return pictures;
}

BoardTemplates MakeTemplates(int rows, int columns) {
    const BoardTemplates::Pictures pictures = Pictures();
    const float cell = BoardGeometry::CELL_SIZE;
    BoardTemplates made;
    const engine::Color plate = engine::Color::Rgb(0xFFFFFF, 0x2C);
    const engine::Color special = engine::Color::Rgb(0xFFD45C, 0x90);
    // The plain dot starts with an empty sprite and shows just its plate; its picture depends on
    // the dot's type and comes from DotSprite through the board view.
    made.emptyDot = Piece("Dot", {}, plate);
    made.horizontalExplosionDot = Piece("HorizontalExplosionDot", pictures.horizontalExplosion, special);
    made.verticalExplosionDot = Piece("VerticalExplosionDot", pictures.verticalExplosion, special);
    made.sameTypeExplosionDot = Piece("SameTypeExplosionDot", pictures.sameTypeExplosion, special);
    made.bombExplosionDot = Piece("BombExplosionDot", pictures.bombExplosion, special);
    made.explodingDot = Burst("ExplodingDot", pictures.removal, {cell, cell});
    // The line effects span the whole board, which is all that `rows` and `columns` are used for:
    // with 7 columns this one is seven cells wide and one high. A template set made for another
    // board size would draw lines too short or too long.
    made.horizontalExplosionEffect = Burst("HorizontalExplosionEffect", pictures.lineExplosion,
                                           {cell * static_cast<float>(columns), cell});
    made.verticalExplosionEffect =
        Burst("VerticalExplosionEffect", pictures.lineExplosion, {cell, cell * static_cast<float>(rows)});
    made.bombExplosionEffect = Burst("BombExplosionEffect", pictures.areaExplosion, {cell * 3, cell * 3});
    // Shares the bomb's three-cell picture on a smaller object of two by two cells.
    made.sameTypeExplosionEffect =
        Burst("SameTypeExplosionEffect", pictures.areaExplosion, {cell * 2, cell * 2});
    return made;
}

} // namespace BoardArt
