#pragma once
// One side's name, portrait and lives: heart i (from 0) is shown while the side has at least
// i + 1 lives; an empty heart slot stays behind each so a lost life reads as lost.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class Object;
} // namespace engine

class HeartsContainerPrefab : public engine::Component {
public:
    static constexpr int HEARTS = 5;

    engine::Label* lblPlayerName = nullptr;
    engine::Image* imgPortrait = nullptr;
    std::vector<engine::Image*> imgHeartsFull;
    // The row of hearts (the enemy's is hidden in endless matches).
    engine::Object* heartsList = nullptr;

    // `portraitOnRight` mirrors the layout for the enemy's side.
    static HeartsContainerPrefab* Create(engine::Object* parent, const std::string& name,
                                         bool portraitOnRight);

    void SetName(const std::string& name);
    void SetPortrait(const std::string& reference);
    void ShowHearts(int remainingHearts);
    int ShownHearts() const;
};
