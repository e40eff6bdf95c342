#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class DotsBoardView;

// Plain templates for the board's pieces and effects, built in code: a piece is a square of
// most of a cell with a picture; an effect is a picture that removes itself after a moment. The
// game screen may use them as they are or replace any of them with its own.
struct BoardTemplates {
    struct Pictures {
        engine::Sprite horizontalExplosion;
        engine::Sprite verticalExplosion;
        engine::Sprite sameTypeExplosion;
        engine::Sprite bombExplosion;
        engine::Sprite removal;       // shown where a normal dot goes
        engine::Sprite lineExplosion; // stretched along the row or column that explodes
        engine::Sprite areaExplosion; // the bomb's 3 x 3 square and the same-type burst
    };
    static constexpr float PIECE_SIZE = 1.3f;
    static constexpr float EFFECT_SECONDS = 0.4f;

    static BoardTemplates Make(const Pictures& pictures, int rows, int columns);
    // Points the view's template fields at these; the templates must outlive the view's use of them.
    void ApplyTo(DotsBoardView& view) const;

    std::unique_ptr<engine::Object> emptyDot;
    std::unique_ptr<engine::Object> horizontalExplosionDot;
    std::unique_ptr<engine::Object> verticalExplosionDot;
    std::unique_ptr<engine::Object> sameTypeExplosionDot;
    std::unique_ptr<engine::Object> bombExplosionDot;
    std::unique_ptr<engine::Object> explodingDot;
    std::unique_ptr<engine::Object> horizontalExplosionEffect;
    std::unique_ptr<engine::Object> verticalExplosionEffect;
    std::unique_ptr<engine::Object> bombExplosionEffect;
    std::unique_ptr<engine::Object> sameTypeExplosionEffect;
};
