#pragma once
// The one component of the Bootstrap scene: on its first frame it configures the application and
// brings up the services that outlive scene changes, waits one frame, then loads the game scene.
// Its fields are the scene's settings; the defaults below are what the program runs with.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/shell/startup/GameSpecific.h"
#include "game/shell/startup/VSyncType.h"

#include <functional>
#include <string>
#include <string_view>

class GameSpecificBootstrap : public engine::Component {
public:
    std::string m_IniFile;
    VSyncType m_VSyncType = VSyncType::Disabled;
    int m_TargetFrameRate = 60;
    bool m_IsCursorVisible = false;
    GameSpecific::Scene m_NextScene = GameSpecific::Scene::Game;

    static constexpr std::string_view ADS_CONFIG_PATH = "GoogleMobileAdConfig/GoogleMobileAdConfig";
    static constexpr std::string_view TEXT_TABLE_PATH = "Data/Text/LocalizedTexts";

    // How the start-up starts the ads service without waiting for it: the ads service sets this
    // to its InitializeMain(configPath, no completion callback). Unset, the game runs without ads.
    static inline std::function<void(std::string_view configPath)> s_StartAds;

    void Start() override;

    void InitApplication();
    void Proceed();
    engine::Routine Bootstrap_Routine(std::function<void()> onComplete);
    static std::string GetSystemLanguageCode();
};
