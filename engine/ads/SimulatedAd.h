#pragma once

#include "engine/ads/AdTypes.h"

#include <memory>
#include <mutex>
#include <string>

namespace engine {

struct AdsCore;
class AdShowing;

// One ad object of the simulated network, for one unit identifier: load it once, show it once,
// then make a new one (AdsSdk::CreateAd). Its notifications come from the SDK's thread (see
// AdCallbacks). Operations are thread-safe.
class SimulatedAd : public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(std::shared_ptr<AdsCore> core, AdFormat format, std::string unitId);

    AdFormat format() const { return adFormat; }
    const std::string& unitId() const { return id; }

    void SetCallbacks(AdCallbacks callbacks);
    // No notification starts after this returns (one being delivered may still finish).
    void ClearCallbacks();

    // Loaded or failed to load after a short random delay. Loading again drops the fill.
    void Load();
    bool IsLoaded() const;
    // When loaded: the card goes up (through the SDK's presenter), opening is notified, and the
    // ad runs until closed. Otherwise failed to show.
    void Show();
    // No more notifications; Load and Show do nothing.
    void Destroy();

private:
    friend class AdShowing;
    enum class State { Idle, Loading, Loaded, Showing, Used, Destroyed };

    AdCallbacks Callbacks() const;
    void FailShow(AdError error);
    void CountdownOver(const std::shared_ptr<AdShowing>& showing);
    void Finish(const std::shared_ptr<AdShowing>& showing);

    std::shared_ptr<AdsCore> core;
    AdFormat adFormat;
    std::string id;
    mutable std::mutex mutex;
    State state = State::Idle;
    std::uint64_t generation = 0;
    AdCallbacks callbacks;
};

} // namespace engine
