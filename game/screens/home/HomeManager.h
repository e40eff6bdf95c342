#pragma once
// The controller of the home screen: every destination button is one state change; the back key
// quits while the home screen is current. Opening it also starts, in this order, the home
// tutorial of a new installation (and nothing else that time), the one-time rate-this-app prompt
// after the first victory, and the main music.

#include "game/shell/hub/GameManager.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

class GameManager::HomeManager : public engine::Component {
public:
    // How long the home screen shows before it hands over to the tutorial or the rate prompt.
    static constexpr float HANDOVER_DELAY_SECONDS = 0.5f;

    void Init();
    void Dispose();
    // Polls the back key while the state is Home.
    void Update() override;

    // The buttons' handlers.
    void OpenLevelSelection();
    void StartEndlessBattle();
    void OpenDailyRewards();
    void OpenDailyQuests();
    void OpenWheelRewards();
    void GoToShopPanel();
    void GoToCatalogPanel();
    void GoToTeamPanel();
    void GoToLeaderboard();
    void GoToLeaderboardReward();
    void TestAdsSuite();

private:
    void AttachEvents(bool attach);
    const std::function<void()>& OnHomeTutorialFinished();
    engine::Routine ShowRateThisApp();
    void PlayMusic();

    std::function<void()> onHomeTutorialFinished;
    // The tutorial or the rate prompt waiting to open.
    engine::RoutineHandle pending;
};
