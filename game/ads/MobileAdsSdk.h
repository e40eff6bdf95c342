#pragma once
// The ads SDK as the game's ads layer sees it: the simulated network of engine/ads in the game
// (SimulatedMobileAdsSdk), a scripted fake in tests. Notifications may come from any thread.

#include "engine/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <string>

// One ad object for one unit identifier: loaded once, shown once.
class MobileAd {
public:
    virtual ~MobileAd() = default;
    virtual void SetCallbacks(engine::AdCallbacks callbacks) = 0;
    // No notification starts after this returns.
    virtual void ClearCallbacks() = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class MobileAdsSdk {
public:
    virtual ~MobileAdsSdk() = default;
    // onComplete(ready) once the SDK is up, from any thread.
    virtual void Initialize(std::function<void(bool ready)> onComplete) = 0;
    virtual std::shared_ptr<MobileAd> CreateAd(engine::AdFormat format, std::string unitId) = 0;
};
