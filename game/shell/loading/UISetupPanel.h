#pragma once
// The view of the loading screen over the splash background: the progress bar with its
// percentage, and the error box with its retry button when a step fails.

#include "game/shell/panels/BaseScreenPanel.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class Object;
class Slider;
} // namespace engine

class UISetupPanel : public BaseScreenPanel {
public:
    enum class LoadingBarPercentage {
        partOne = 0,
        partTwo = 1,
        partThree = 2,
        partFour = 3,
        partFive = 4,
        partSix = 5,
        partSeven = 6,
        partEight = 7,
        partNine = 8,
    };

    struct PublicFields {
        engine::Button* BtnRetryLoading = nullptr;
    };
    PublicFields Fields;

    void Build() override;
    void InitPanel(GameManager* hub, Halvane::PanelsManager* switcher) override;
    void DisposePanel() override;

    void ShowLoadingPanel();
    void HideLoadingPanel();
    void InitLoaderBar();
    void UpdateLoaderBar(LoadingBarPercentage stage);
    void ShowLoadingErrorPanel();
    void HideLoadingErrorPanel();

    // The bar's fraction for a stage; 0 for a value outside the stages.
    static float StageFraction(LoadingBarPercentage stage);
    // "15%" for 0.15.
    static std::string PercentageText(float fraction);

    // Every percentage the label showed since the screen opened, in order (developer log).
    const std::vector<std::string>& shownPercentages() const { return shown; }

    engine::Slider* sliderLoader = nullptr;
    engine::Image* imgLoaderBarForeground = nullptr;
    engine::Label* lblLoaderBarPercentage = nullptr;
    engine::Label* lblLoading = nullptr;
    engine::Object* errorContainer = nullptr;
    engine::Label* lblErrorLoadingTitle = nullptr;
    engine::Label* lblErrorLoading = nullptr;
    engine::Button* btnRetryLoading = nullptr;
    engine::Label* lblRetryLoading = nullptr;

private:
    void ShowPercentage(const std::string& text);
    std::vector<std::string> shown;
};
