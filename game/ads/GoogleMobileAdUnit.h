#pragma once
// What the rewarded and interstitial units share: the unit's one current SDK ad (replaced on
// every load), its notifications handed to the main thread, and its reload bookkeeping.

#include "engine/ads/AdTypes.h"
#include "engine/core/Event.h"
#include "game/ads/AdReloadPolicy.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {
class Dispatcher;
} // namespace engine

class MobileAd;
class MobileAdsSdk;

enum class GoogleMobileAdNotification {
    Loaded,
    FailedToLoad,
    Opening,
    Closed,
    FailedToShow,
    UserEarnedReward,
    LeavingApplication,
};

class GoogleMobileAdUnit : public std::enable_shared_from_this<GoogleMobileAdUnit> {
public:
    // Every event carries the unit's name and its unit identifier.
    using AdEvent = engine::Event<const std::string&, const std::string&>;

    // `dispatcher` null: notifications are raised on the SDK's thread.
    GoogleMobileAdUnit(std::string name, std::string adUnitId, engine::AdFormat format, MobileAdsSdk& sdk,
                       std::shared_ptr<engine::Dispatcher> dispatcher);
    virtual ~GoogleMobileAdUnit();
    GoogleMobileAdUnit(const GoogleMobileAdUnit&) = delete;
    GoogleMobileAdUnit& operator=(const GoogleMobileAdUnit&) = delete;

    const std::string m_Name;
    const std::string m_AdUnitId;

    // The notifications both kinds of unit have; each kind adds its own.
    AdEvent onAdLoaded;
    AdEvent onAdFailedToLoad;
    AdEvent onAdOpening;
    AdEvent onAdClosed;

    // Drops the current SDK ad (no more of its notifications) and loads a new one.
    void Load();
    bool bIsLoaded() const;
    // Shows the current ad, loaded or not (the SDK reports a failed show); nothing before the
    // first load.
    void Show();
    bool hasAd() const;

    // Reload bookkeeping, kept by the service. A failed load counts and answers how long to wait.
    void NoteLoaded();
    float NoteFailedLoad(const AdReloadPolicy& policy);
    int consecutiveFailures() const;
    // Main thread, each frame: whether a retry waited for falls due at `now` (it is then taken).
    bool TakeDueRetry(double now);
    bool retryPending() const;

protected:
    // The kind's own notifications; on the main thread when a dispatcher exists.
    virtual void RaiseOwn(GoogleMobileAdNotification notification) = 0;
    virtual bool DestroysReplacedAd() const = 0;

private:
    void Raise(GoogleMobileAdNotification notification);
    engine::AdCallbacks MakeCallbacks(const std::shared_ptr<MobileAd>& ad);
    void Deliver(const std::weak_ptr<MobileAd>& from, GoogleMobileAdNotification notification);

    engine::AdFormat format;
    MobileAdsSdk& sdk;
    std::shared_ptr<engine::Dispatcher> dispatcher;
    mutable std::mutex mutex; // m_Ad and the reload bookkeeping
    std::shared_ptr<MobileAd> m_Ad;
    int failures = 0;
    std::optional<float> retryDelay;
    std::optional<double> retryDue;
};
