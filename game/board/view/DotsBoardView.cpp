// Sections:
//   - set-up: Init, EmptyBoard, PopulateBoard, the dot sprites and templates
//   - pieces: placing, falling, entering and destroying dot pieces
//   - effects: explosions and removal effects
//   - input: canvas to board cells, presses and swipes
//   - Update

#include "game/board/view/DotsBoardView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/board/view/EngineBoardRandom.h"

namespace {

engine::Vec3 ToVec3(const BoardPoint& point) {
    return {point.x, point.y, point.z};
}

// A piece whose template gives it no size would catch no press; it gets most of a cell.
constexpr float DEFAULT_PIECE_SIZE = 1.3f;

} // namespace

// Members are built in the order the class declares them, and each needs the one before: the rules
// take the caller's generator or the one just made, and the geometry takes its size from the
// finished rules. Destruction runs the other way, so the rules go before the generator they draw
// from.
DotsBoardView::DotsBoardView(int32_t rows, int32_t columns, BoardRandom* random)
    : ownRandom(random ? nullptr : std::make_unique<EngineBoardRandom>()),
      rules(std::make_unique<DotsBoardManager>(rows, columns, random ? *random : *ownRandom)),
      geometry(rules->Rows(), rules->Columns()) {
    rules->SetPieces(this);
}

// Detaches the view first, because the piece map is destroyed before the rules are; a call back
// into the view from then on would reach a map that is gone.
DotsBoardView::~DotsBoardView() {
    rules->SetPieces(nullptr);
}

// Both checks only warn, and the values are stored regardless. Special dots are not counted here,
// since their pieces keep the picture of their template.
void DotsBoardView::Init(engine::Object* boardContainer, std::vector<DotSprite> sprites) {
    if (!boardContainer) {
        engine::LogWarning(
            "DotsBoardView::Init: no board container; pieces will not be shown until one is given");
    }
    container = boardContainer;
    dotsSprite = std::move(sprites);
    for (const DotType colour : {DotType::Hero1, DotType::Hero2, DotType::Hero3, DotType::Hero4}) {
        const auto count = std::count_if(dotsSprite.begin(), dotsSprite.end(),
                                         [&](const DotSprite& entry) { return entry.Type == colour; });
        // A list with Hero1 twice and no Hero3 gives two warnings, one with 2 pictures and one
        // with 0.
        if (count != 1) {
            engine::LogWarning("DotsBoardView::Init: " + std::to_string(count) + " pictures for dot type " +
                               std::to_string(static_cast<int>(colour)) + "; give exactly one per colour");
        }
    }
}

void DotsBoardView::EmptyBoard() {
    if (engine::Object* parent = container.get()) {
        // The test runs before the decrement, so three children are visited as 2, 1, 0 and an
        // empty container not at all, without the unsigned index wrapping inside the body. Going
        // backwards keeps the remaining indices valid even if a child leaves the list at once.
        for (size_t k = parent->childCount(); k-- > 0;) {
            engine::Object* child = parent->GetChild(k);
            // Running effects and other children without a DotPiece stay under the container.
            if (child && child->GetComponent<DotPiece>()) {
                engine::Destroy(child);
            }
        }
    }
    // The model keeps its dots until the next population overwrites them; their pieces are gone,
    // so their links go too.
    DotsBoard& board = rules->GetDotsBoard();
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Columns(); ++c) {
            if (auto dot = board.GetDot(r, c); dot && dot->Prefab) {
                dot->Prefab = nullptr;
                // Handing the dot back makes the cleared link reach the board whether or not
                // GetDot gave out a copy.
                board.SetDot(dot, r, c);
            }
        }
    }
    pieces.clear();
}

// Does not call EmptyBoard itself; NoMovesAvailable does that first, then comes here.
bool DotsBoardView::PopulateBoard() {
    if (!rules->PopulateBoard()) {
        engine::LogWarning("DotsBoardView::PopulateBoard: a board of " + std::to_string(rules->Rows()) +
                           " x " + std::to_string(rules->Columns()) + " cannot be given a move");
        return false;
    }
    return true;
}

engine::Sprite DotsBoardView::GetDotSprite(DotType dotType) const {
    const engine::Sprite* found = nullptr;
    int count = 0;
    // Runs through the whole list instead of stopping at the first hit, so a duplicate is noticed:
    // two entries for a colour give an empty picture just as none does.
    for (const auto& entry : dotsSprite) {
        if (entry.Type == dotType) {
            found = &entry.Sprite;
            ++count;
        }
    }
    if (count != 1) {
        engine::LogWarning("DotsBoardView::GetDotSprite: " + std::to_string(count) +
                           " pictures for dot type " + std::to_string(static_cast<int>(dotType)) +
                           "; Init needs exactly one per colour");
        return {};
    }
    return *found;
}

// The result may be null when the screen has set no such template; NewPiece then builds a bare
// object.
const engine::Object* DotsBoardView::TemplateOf(DotType type) const {
    switch (type) {
    case DotType::HorizontalExplosion:
        return horizontalExplosionPrefab;
    case DotType::VerticalExplosion:
        return verticalExplosionPrefab;
    case DotType::SameTypeExplosion:
        return sameTypeExplosionPrefab;
    case DotType::BombExplosion:
        return bombExplosionPrefab;
    default:
        return emptyDotPrefab;
    }
}

// A copy of the template under the container at the cell, scale 1, or a bare piece when the
// template is missing, so the rules always get a piece to link.
DotPiece* DotsBoardView::NewPiece(const engine::Object* pieceTemplate, DotPosition cell,
                                  const engine::Sprite* picture) {
    // Leaves before anything is made or registered, so callers must expect null and start no tween
    // on it.
    engine::Object* parent = container.get();
    if (!parent) {
        return nullptr;
    }
    engine::Object* object =
        pieceTemplate ? engine::Instantiate(*pieceTemplate, parent) : parent->CreateChild("Dot");
    object->SetLocalPosition(ToVec3(BoardGeometry::CellPosition(cell.Row, cell.Column)));
    object->SetLocalScale(engine::Vec3::One());
    // One missing side replaces both: a template of 2 x 0 becomes 1.3 x 1.3.
    if (engine::SizeOf(object).x <= 0 || engine::SizeOf(object).y <= 0) {
        engine::SetSize(object, {DEFAULT_PIECE_SIZE, DEFAULT_PIECE_SIZE});
    }
    auto* piece = object->GetComponent<DotPiece>();
    if (!piece) {
        piece = object->AddComponent<DotPiece>();
    }
    // The source may be a live piece, as when a special dot falls, so any selection or callback
    // that came with the copy must not carry over.
    piece->IsSelected = false;
    piece->onPointerDownCallback = nullptr;
    // A null picture means the copy keeps what its template shows; an empty sprite, by contrast,
    // does replace it.
    if (picture) {
        engine::SpriteRenderer* image = piece->Image();
        if (!image) {
            image = object->AddComponent<engine::SpriteRenderer>();
        }
        image->sprite = *picture;
    }
    // The key is the piece's DotPrefab address, the same pointer a dot holds as its link, so a
    // link can be looked up without being followed. The Ref beside it tells whether the piece
    // still exists.
    pieces[piece] = piece;
    return piece;
}

DotPiece* DotsBoardView::PositionateDotIntoTheGrid(DotType dotType, int32_t row, int32_t col) {
    const engine::Sprite picture = GetDotSprite(dotType);
    return NewPiece(emptyDotPrefab, DotPosition(row, col), &picture);
}

DotPrefab* DotsBoardView::MakePiece(DotType type, DotPosition cell) {
    if (IsSpecialDotType(type)) {
        return NewPiece(TemplateOf(type), cell, nullptr);
    }
    return PositionateDotIntoTheGrid(type, cell.Row, cell.Column);
}

// A special dot's new piece is a copy of its current one, so it keeps its picture.
DotPrefab* DotsBoardView::MakeFallingPiece(const Dot& dot, DotPosition from, DotPosition to) {
    DotPiece* piece = nullptr;
    // Only the address is compared, so an outdated link simply finds nothing and the type's
    // template is used instead. The current piece is not removed here; it stays registered until
    // DestroyPiece or EmptyBoard.
    const auto current = pieces.find(dot.Prefab);
    DotPiece* currentPiece = current != pieces.end() ? current->second.get() : nullptr;
    if (IsSpecialDotType(dot.Type)) {
        piece = NewPiece(currentPiece ? currentPiece->object() : TemplateOf(dot.Type), from, nullptr);
    } else {
        const engine::Sprite picture = GetDotSprite(dot.Type);
        piece = NewPiece(emptyDotPrefab, from, &picture);
    }
    if (piece) {
        // A fall from row 2 to row 4 glides from y = -3 to y = -6 in FALL_SECONDS.
        engine::MoveLocal(piece->object(), ToVec3(BoardGeometry::CellPosition(to.Row, to.Column)),
                          FALL_SECONDS, engine::Ease::OutQuart);
    }
    return piece;
}

// Builds the piece at its target cell, then puts it at the column's entry point before the tween
// starts, so it is seen coming in. It copies the normal dot's template, so the type should be a
// colour.
DotPrefab* DotsBoardView::MakeEnteringPiece(DotType type, DotPosition to) {
    const engine::Sprite picture = GetDotSprite(type);
    DotPiece* piece = NewPiece(emptyDotPrefab, to, &picture);
    if (piece) {
        piece->object()->SetLocalPosition(ToVec3(BoardGeometry::EntryPosition(to.Column)));
        engine::MoveLocal(piece->object(), ToVec3(BoardGeometry::CellPosition(to.Row, to.Column)),
                          FALL_SECONDS, engine::Ease::OutQuart);
    }
    return piece;
}

void DotsBoardView::DestroyPiece(DotPrefab* piece) {
    // Null, foreign pointers and pieces already destroyed are not in the map and are ignored, so a
    // second call for the same piece does nothing.
    const auto found = pieces.find(piece);
    if (found == pieces.end()) {
        return;
    }
    // The object may already have gone by another way; then only the entry is dropped.
    if (DotPiece* alive = found->second.get()) {
        engine::Destroy(alive->object());
    }
    pieces.erase(found);
}

// Null covers a cell with no dot, a dot with no link, and a link whose piece is unknown or already
// gone.
DotPiece* DotsBoardView::PieceAt(int32_t row, int32_t col) const {
    const auto dot = rules->GetDot(row, col);
    if (!dot || !dot->Prefab) {
        return nullptr;
    }
    const auto found = pieces.find(dot->Prefab);
    return found != pieces.end() ? found->second.get() : nullptr;
}

// Keeps no hold on the copy and does not register it, so the effect object has to end itself, as
// TimedRemoval does.
void DotsBoardView::ShowEffect(const engine::Object* effect, const BoardPoint& at) {
    engine::Object* parent = container.get();
    if (!effect || !parent) {
        return;
    }
    engine::Object* object = engine::Instantiate(*effect, parent);
    object->SetLocalPosition(ToVec3(at));
    object->SetLocalScale(engine::Vec3::One());
}

void DotsBoardView::PositionateExplodingDotIntoTheGrid(int32_t row, int32_t col) {
    ShowEffect(explodingDotPrefab, BoardGeometry::CellPosition(row, col));
}

void DotsBoardView::ShowHorizontalExplosionEffectOnTheGrid(int32_t row) {
    ShowEffect(horizontalExplosionEffect, geometry.HorizontalEffectPosition(row));
}

void DotsBoardView::ShowVerticalExplosionEffectOnTheGrid(int32_t col) {
    ShowEffect(verticalExplosionEffect, geometry.VerticalEffectPosition(col));
}

void DotsBoardView::ShowBombExplosionEffectOnTheGrid(int32_t row, int32_t col) {
    ShowEffect(bombExplosionEffect, BoardGeometry::CellPosition(row, col));
}

void DotsBoardView::ShowSameTypeExplosionEffectOnTheGrid(int32_t row, int32_t col) {
    ShowEffect(sameTypeExplosionEffect, BoardGeometry::CellPosition(row, col));
}

// Reads each dot's kind from the model, so it must run before the matched dots are removed;
// PlayMove keeps that order.
void DotsBoardView::ShowRemovalEffects(const std::vector<DotsMatchedPosition>& matches) {
    for (const auto& cell : DotsBoardManager::GetDotsPositions(matches)) {
        const auto dot = rules->GetDot(cell.Row, cell.Column);
        // A cell without a dot gets neither an effect nor the callback.
        if (!dot) {
            continue;
        }
        switch (dot->Type) {
        case DotType::HorizontalExplosion:
            ShowHorizontalExplosionEffectOnTheGrid(cell.Row);
            break;
        case DotType::VerticalExplosion:
            ShowVerticalExplosionEffectOnTheGrid(cell.Column);
            break;
        case DotType::SameTypeExplosion:
            ShowSameTypeExplosionEffectOnTheGrid(cell.Row, cell.Column);
            break;
        case DotType::BombExplosion:
            ShowBombExplosionEffectOnTheGrid(cell.Row, cell.Column);
            break;
        default:
            PositionateExplodingDotIntoTheGrid(cell.Row, cell.Column);
            break;
        }
        if (onCellRemovedEffect) {
            onCellRemovedEffect();
        }
    }
}

engine::Vec2 DotsBoardView::ToBoardUnits(engine::Vec2 canvasPoint) const {
    const engine::Object* parent = container.get();
    if (!parent) {
        return canvasPoint;
    }
    // The inverse undoes the container's placement and scale. With the container at (100, 200) and
    // scale 50, unrotated, canvas point (175, 125) becomes (1.5, -1.5), which CellAt reads as row
    // 1, column 1.
    const engine::Vec3 local = parent->WorldMatrix().Inverse().Apply({canvasPoint.x, canvasPoint.y, 0});
    return {local.x, local.y};
}

std::optional<DotPosition> DotsBoardView::CellAt(engine::Vec2 canvasPoint) const {
    if (!container) {
        return std::nullopt;
    }
    const engine::Vec2 local = ToBoardUnits(canvasPoint);
    // Cells are centred on their positions, hence the added half: x = 0.7 gives 0.97 and column 0,
    // x = 0.8 gives 1.03 and column 1. The floor matters left of the board: x = -1 gives -0.17,
    // which a plain cast would turn into column 0 instead of -1.
    const auto col = static_cast<int32_t>(std::floor(local.x / BoardGeometry::CELL_SIZE + 0.5f));
    // Rows grow downwards while y grows upwards, so y is negated: y = -3 gives 2.5 and row 2.
    const auto row = static_cast<int32_t>(std::floor(-local.y / BoardGeometry::CELL_SIZE + 0.5f));
    if (!rules->GetDotsBoard().AreValidPositions(row, col)) {
        return std::nullopt;
    }
    return DotPosition(row, col);
}

bool DotsBoardView::PressAt(engine::Vec2 canvasPoint) {
    engine::Object* parent = container.get();
    if (!parent || !parent->world()) {
        return false;
    }
    // Climbs from the topmost object hit towards the container, so a press on a child of a piece
    // still finds the piece. From a panel outside the container the climb ends at the root and no
    // piece is pressed.
    for (engine::Object* hit = engine::Canvas::HitTest(parent->world()->root(), canvasPoint);
         hit && hit != parent; hit = hit->parent()) {
        auto* piece = hit->GetComponent<DotPiece>();
        // The piece must sit directly under the container and be one this view registered; any
        // other DotPiece is passed over.
        if (piece && hit->parent() == parent && pieces.count(piece)) {
            piece->OnPointerDown();
            return true;
        }
    }
    return false;
}

Direction DotsBoardView::SwipeDirection(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 delta = to - from;
    const float length = std::hypot(delta.x, delta.y);
    // A tap has length 0; the guard avoids dividing by it and leaves x and y at 0, which fails
    // every strict test below and ends as STATIONARY.
    const float x = length > 0 ? delta.x / length : 0;
    const float y = length > 0 ? delta.y / length : 0;
    // Half a unit is 30 degrees off the axis. A swipe of (30, 100) normalises to about (0.29,
    // 0.96) and is UP; (50, 50) gives 0.71 on both axes and is STATIONARY. Both flags cannot hold
    // for a real swipe, because a unit vector has at least one part above 0.5. Distance plays no
    // role.
    const bool nearlyVertical = -0.5f < x && x < 0.5f;
    const bool nearlyHorizontal = -0.5f < y && y < 0.5f;
    if (y > 0 && nearlyVertical) {
        return Direction::UP;
    }
    if (y < 0 && nearlyVertical) {
        return Direction::DOWN;
    }
    if (nearlyHorizontal && x < 0) {
        return Direction::LEFT;
    }
    if (nearlyHorizontal && x > 0) {
        return Direction::RIGHT;
    }
    return Direction::STATIONARY;
}

// The switch guards only this polling; a direct call to PressAt still presses a piece.
void DotsBoardView::Update() {
    if (acceptsPresses && engine::Input::pointerDownThisFrame()) {
        PressAt(engine::Input::pointerDownPosition());
    }
}
