#pragma once
// The row of one daily quest: the quest's picture and title, its progress bar and figures while it
// is under way, the claim button once it is done, the taken mark once claimed, and the reward.

#include "game/screens/lists/ListRowPrefab.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Label;
class Object;
class Slider;
} // namespace engine

class DailyQuestListElementPrefab : public engine::ComponentBase<DailyQuestListElementPrefab, ListRowPrefab> {
public:
    engine::Image* imgBgIncomplete = nullptr;
    engine::Image* imgBgComplete = nullptr;
    engine::Image* ImgMissionType = nullptr;
    engine::Label* LblTitle = nullptr;
    engine::Label* LblSubTitle = nullptr;
    engine::Image* ImgProgressBarBg = nullptr;
    engine::Image* ImgProgressBarFg = nullptr;
    engine::Slider* SliderProgressBar = nullptr;
    engine::Label* lblProgressBar = nullptr;
    engine::Label* LblRewardQty = nullptr;
    engine::Image* ImgRewardCoins = nullptr;
    engine::Image* ImgRewardGems = nullptr;
    engine::Image* ImgClaimed = nullptr;
    engine::Button* BtnClaim = nullptr;
    engine::Label* lblClaim = nullptr;

    // A detached template (no lifecycle) for Instantiate.
    static std::unique_ptr<engine::Object> BuildTemplate();

    // The quest type's picture; an unknown type keeps a plain target.
    void SetMissionType(const std::string& questType);
    // The bar's share of its goal, 0 to 1.
    void SetProgress(float value);
    // The progress bar, its figures and the claim button as the quest stands.
    void ShowProgress(bool complete, bool claimable);

    void RemapReferences(const engine::CloneMap& map) override;
};
