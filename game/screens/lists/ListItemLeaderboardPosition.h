#pragma once
// The row of one leaderboard entry: a medal for the first three ranks (the rank number from the
// fourth on), the player's portrait, name and best score, and a trophy. The player's own row has
// its highlighted background.

#include "game/screens/lists/ListRowPrefab.h"

#include <memory>

namespace engine {
class Image;
class Label;
class Object;
} // namespace engine

class ListItemLeaderboardPosition
    : public engine::ComponentBase<ListItemLeaderboardPosition, ListRowPrefab> {
public:
    static constexpr float WIDTH = 940;
    static constexpr float HEIGHT = 150;

    engine::Image* ImgBgMyself = nullptr;
    engine::Image* ImgGoldMedal = nullptr;
    engine::Image* ImgSilverMedal = nullptr;
    engine::Image* ImgBronzeMedal = nullptr;
    engine::Label* LblPosition = nullptr;
    engine::Image* ImgProfile = nullptr;
    engine::Label* LblPlayerName = nullptr;
    engine::Label* LblBestScore = nullptr;
    engine::Image* ImgTrophy = nullptr;

    // A detached template (no lifecycle) for Instantiate.
    static std::unique_ptr<engine::Object> BuildTemplate();

    void RemapReferences(const engine::CloneMap& map) override;
};
