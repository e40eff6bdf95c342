#pragma once
// A scripted ads SDK: records what the service asks and lets the test deliver each notification,
// from the test's thread or another one.

#include "game/ads/MobileAdsSdk.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FakeAd : public MobileAd {
public:
    FakeAd(engine::AdFormat format, std::string unitId) : format(format), unitId(std::move(unitId)) {}

    void SetCallbacks(engine::AdCallbacks cb) override { callbacks = std::move(cb); }
    void ClearCallbacks() override { callbacks = {}; }
    void Load() override { ++loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }

    // The SDK's side.
    void FinishLoad(bool filled) {
        loaded = filled;
        if (filled && callbacks.onLoaded) {
            callbacks.onLoaded();
        } else if (!filled && callbacks.onFailedToLoad) {
            callbacks.onFailedToLoad({engine::AdError::NO_FILL, "no fill"});
        }
    }
    // Opening, reward (rewarded, when earned), closed: what watching the ad to its end reports.
    void Watch(bool earned) {
        loaded = false;
        if (callbacks.onOpening) {
            callbacks.onOpening();
        }
        if (earned && callbacks.onUserEarnedReward) {
            callbacks.onUserEarnedReward({});
        }
        if (callbacks.onClosed) {
            callbacks.onClosed();
        }
    }

    engine::AdFormat format;
    std::string unitId;
    engine::AdCallbacks callbacks;
    int loads = 0;
    int shows = 0;
    bool loaded = false;
    bool destroyed = false;
};

class FakeAdsSdk : public MobileAdsSdk {
public:
    void Initialize(std::function<void(bool)> onComplete) override { initialize = std::move(onComplete); }
    std::shared_ptr<MobileAd> CreateAd(engine::AdFormat format, std::string unitId) override {
        auto ad = std::make_shared<FakeAd>(format, std::move(unitId));
        created.push_back(ad);
        return ad;
    }

    // The latest ad made for the unit identifier.
    std::shared_ptr<FakeAd> Latest(const std::string& unitId) const {
        for (auto it = created.rbegin(); it != created.rend(); ++it) {
            if ((*it)->unitId == unitId) {
                return *it;
            }
        }
        return nullptr;
    }
    int CreatedFor(const std::string& unitId) const {
        int n = 0;
        for (const auto& ad : created) {
            n += ad->unitId == unitId;
        }
        return n;
    }

    std::function<void(bool)> initialize;
    std::vector<std::shared_ptr<FakeAd>> created;
};
