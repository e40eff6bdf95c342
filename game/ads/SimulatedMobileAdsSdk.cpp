/*
 * Adapts the simulated network to the game's ads interface. Initialize and CreateAd go to the one
 * network member, and each ad it creates is wrapped in an object that passes calls straight
 * through, so the order and thread of notifications are decided by the engine's ad.
 */
#include "game/ads/SimulatedMobileAdsSdk.h"

namespace {

class SimulatedMobileAd : public MobileAd {
public:
    explicit SimulatedMobileAd(std::shared_ptr<engine::SimulatedAd> ad) : ad(std::move(ad)) {}

    void SetCallbacks(engine::AdCallbacks callbacks) override { ad->SetCallbacks(std::move(callbacks)); }
    void ClearCallbacks() override { ad->ClearCallbacks(); }
    void Load() override { ad->Load(); }
    bool IsLoaded() const override { return ad->IsLoaded(); }
    void Show() override { ad->Show(); }
    void Destroy() override { ad->Destroy(); }

private:
    std::shared_ptr<engine::SimulatedAd> ad;
};

} // namespace

void SimulatedMobileAdsSdk::Initialize(std::function<void(bool ready)> onComplete) {
    network.Initialize(std::move(onComplete));
}

std::shared_ptr<MobileAd> SimulatedMobileAdsSdk::CreateAd(engine::AdFormat format, std::string unitId) {
    return std::make_shared<SimulatedMobileAd>(network.CreateAd(format, std::move(unitId)));
}
