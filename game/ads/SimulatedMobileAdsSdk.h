#pragma once

#include "engine/ads/AdsSdk.h"
#include "game/ads/MobileAdsSdk.h"

// The game's ads SDK: engine/ads' simulated mediation network. `sdk()` is where the UI sets the
// presenter that draws the ad card; without one an ad closes by itself after its countdown.
class SimulatedMobileAdsSdk : public MobileAdsSdk {
public:
    explicit SimulatedMobileAdsSdk(engine::AdsSettings settings = {}) : network(settings) {}

    void Initialize(std::function<void(bool ready)> onComplete) override;
    std::shared_ptr<MobileAd> CreateAd(engine::AdFormat format, std::string unitId) override;

    engine::AdsSdk& sdk() { return network; }

private:
    engine::AdsSdk network;
};
