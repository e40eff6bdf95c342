#pragma once
// The row of one story stage: a card with the stage's picture (a boss picture for the boss
// stage), its name and description, and a locked overlay over it while the stage is closed.

#include "game/screens/lists/ListRowPrefab.h"

#include "engine/render/Color.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class LevelStageListElementPrefab : public engine::ComponentBase<LevelStageListElementPrefab, ListRowPrefab> {
public:
    engine::Button* StageButton = nullptr;
    engine::Label* StageName = nullptr;
    engine::Label* StageDescription = nullptr;
    engine::Object* Locked = nullptr;
    engine::Image* ImgBase = nullptr;
    engine::Image* ImgLocked = nullptr;
    engine::Image* ImgBoss = nullptr;
    // The card's face, coloured by the kind of stage.
    engine::Image* imgFace = nullptr;
    engine::Image* imgGo = nullptr;

    // A detached template (no lifecycle) for Instantiate.
    static std::unique_ptr<engine::Object> BuildTemplate();

    // The card's colour, the name's place, and the go mark only on an open stage.
    void Decorate(engine::Color face, bool hasDescription, bool available);

    void RemapReferences(const engine::CloneMap& map) override;
};
