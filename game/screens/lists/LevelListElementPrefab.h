#pragma once
// The row of one level on a stage's map: a round node with the level's number (an open face and a
// locked one), the dotted path up to the previous level's node, the focus glow of the selected
// level, and the level's name beside the node. Nodes zigzag: odd levels stand left, even right.

#include "game/screens/lists/ListRowPrefab.h"

#include "engine/render/Geometry.h"

#include <array>
#include <memory>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

class LevelListElementPrefab : public engine::ComponentBase<LevelListElementPrefab, ListRowPrefab> {
public:
    static constexpr int PATH_DOTS = 5;
    // Rows stand one under the other, each this high.
    static constexpr float HEIGHT = 250;

    engine::Button* btnPlayLevel = nullptr;
    engine::Image* imgPathLeft = nullptr;
    engine::Image* imgLocked = nullptr;
    engine::Image* imgActive = nullptr;
    engine::Image* imgCompleted = nullptr;
    engine::Image* imgFocus = nullptr;
    engine::Label* lblTextLocked = nullptr;
    engine::Label* lblBase = nullptr;
    engine::Image* imgBossLocked = nullptr;
    engine::Image* imgBossBase = nullptr;
    engine::Image* imgIconStar1 = nullptr;
    engine::Image* imgIconStar2 = nullptr;
    engine::Image* imgIconStar3 = nullptr;
    // Beside the node: the level's name and its enemies' level.
    engine::Label* lblName = nullptr;
    engine::Label* lblEnemyLevel = nullptr;
    std::array<engine::Image*, PATH_DOTS> pathDots{};

    // A detached template (no lifecycle) for Instantiate.
    static std::unique_ptr<engine::Object> BuildTemplate();

    // Puts the node of level `levelNumber` (from 1) on its side of the zigzag, its name on the
    // other side, and the path towards the node of the level before it.
    void PlaceOnPath(int levelNumber);

    // The name in full white and a bright path for an open level; muted for a locked one.
    void ShowOpen(bool open);

    void RemapReferences(const engine::CloneMap& map) override;
};
