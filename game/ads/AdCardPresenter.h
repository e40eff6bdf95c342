#pragma once
// Draws the simulated network's ad on screen: a full-screen card over the game with the ad's
// countdown, and a close button once the countdown is over. Used in the window; headless runs
// leave the SDK without a presenter, and its ads close by themselves after the countdown.
//
//   AdCardPresenter::Create(world, simulatedSdk.sdk());

#include "engine/core/Component.h"

#include <memory>
#include <mutex>

namespace engine {
class AdShowing;
class AdsSdk;
class Button;
class Label;
class World;
} // namespace engine

class AdCardPresenter : public engine::Component {
public:
    // An object kept across scene loads, set as the SDK's presenter.
    static AdCardPresenter* Create(engine::World& world, engine::AdsSdk& sdk);

    void Update() override;

private:
    // Shared with the SDK's presenter hook, which may outlive this component.
    struct Slot {
        std::mutex mutex;
        std::shared_ptr<engine::AdShowing> next;
    };

    void Build();
    void Open(std::shared_ptr<engine::AdShowing> ad);

    std::shared_ptr<Slot> slot = std::make_shared<Slot>();
    std::shared_ptr<engine::AdShowing> showing;
    engine::Object* card = nullptr;
    engine::Label* lblAdCountdown = nullptr;
    engine::Button* btnCloseAd = nullptr;
};
