/*
 * Looks the sprite renderer up afresh on each call and keeps no pointer to it.
 */
#include "game/board/view/DotPiece.h"

#include "engine/ui/SpriteRenderer.h"

engine::SpriteRenderer* DotPiece::Image() const {
    return GetComponent<engine::SpriteRenderer>();
}
