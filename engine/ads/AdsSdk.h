#pragma once

#include "engine/ads/AdShowing.h"
#include "engine/ads/AdTypes.h"
#include "engine/ads/SimulatedAd.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AdsCore;

// The simulated mediation ads network the game's ads layer runs on. It has its own thread, from
// which every notification comes; the game layer hands them to the main thread itself.
//
//   engine::AdsSdk sdk({.fillRate = 0.8f, .seed = 7});
//   sdk.SetPresenter([&](std::shared_ptr<engine::AdShowing> card) { ui.ShowAdCard(card); });  // main thread
//   sdk.Initialize([](bool ready) { ... });               // from the SDK's thread
//   auto ad = sdk.CreateAd(engine::AdFormat::Rewarded, "sim-rewarded-1");
//   ad->SetCallbacks({.onLoaded = ..., .onUserEarnedReward = ..., .onClosed = ...});
//   ad->Load();  ...  if (ad->IsLoaded()) ad->Show();
//
// A unit identifier is any non-empty text; an empty one fails every load. Loads are filled with
// the configured rate after a random delay drawn from the seeded generator, so a fixed seed and
// the same calls give the same fills. Show calls the presenter on the calling thread (the main
// thread in the game); without a presenter the ad closes by itself after its countdown
// (AdsSettings::autoCloseSeconds). Only one ad is on screen at a time. Destroying the SDK stops
// its thread: nothing is notified afterwards.
class AdsSdk {
public:
    explicit AdsSdk(AdsSettings settings = {});
    ~AdsSdk();
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    // onComplete(true) runs once from the SDK's thread after a short delay; a second call after
    // that answers at once (still from the SDK's thread).
    void Initialize(std::function<void(bool ready)> onComplete);
    bool isInitialized() const;

    std::shared_ptr<SimulatedAd> CreateAd(AdFormat format, std::string unitId);

    // The UI layer's hook that draws the card. Cleared by passing nullptr.
    void SetPresenter(std::function<void(std::shared_ptr<AdShowing>)> presenter);
    // The ad on screen, or nullptr.
    std::shared_ptr<AdShowing> onScreen() const;

    const AdsSettings& settings() const;

private:
    std::shared_ptr<AdsCore> core;
    std::shared_ptr<std::atomic<bool>> initialized;
};

} // namespace engine
