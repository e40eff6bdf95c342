#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Label;
} // namespace engine

// The overlay shown over the board while it is rebuilt for want of a move. Whoever creates it (the
// game screen, from the shop visuals' "BoardNoMovesAvailable" entry) links its background and
// label and sets `text` to the localized "no moves" text; on creation it shows both.
class BoardNoMovesAvailable : public engine::ComponentBase<BoardNoMovesAvailable> {
public:
    engine::Image* bg = nullptr;
    engine::Label* lblNoMoves = nullptr;
    std::string text;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};
