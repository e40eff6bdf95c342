/*
 * Keeps one current SDK ad per unit and turns its callbacks into the unit's events: MakeCallbacks
 * routes each callback to Deliver, which passes it through the dispatcher, if there is one, to
 * Raise. The mutex guards the current ad and the retry state; Load and Show release it before
 * calling the ad, so a callback made from inside those calls can take it. A unit must be owned by
 * a shared_ptr, since its callbacks find it through weak_from_this.
 */
#include "game/ads/GoogleMobileAdUnit.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "game/ads/MobileAdsSdk.h"

GoogleMobileAdUnit::GoogleMobileAdUnit(std::string name, std::string adUnitId, engine::AdFormat format,
                                       MobileAdsSdk& sdk, std::shared_ptr<engine::Dispatcher> dispatcher)
    : m_Name(std::move(name)), m_AdUnitId(std::move(adUnitId)), format(format), sdk(sdk),
      dispatcher(std::move(dispatcher)) {}

GoogleMobileAdUnit::~GoogleMobileAdUnit() {
    if (m_Ad) {
        m_Ad->ClearCallbacks();
    }
}

void GoogleMobileAdUnit::Load() {
    std::shared_ptr<MobileAd> previous;
    {
        std::lock_guard lock(mutex);
        // From here until the new ad is stored m_Ad is null, so a late notification of the old ad
        // fails the test in Deliver. Any waiting retry is cancelled, as this load takes its place.
        previous = std::move(m_Ad);
        retryDelay.reset();
        retryDue.reset();
    }
    if (previous) {
        previous->ClearCallbacks();
        if (DestroysReplacedAd()) {
            previous->Destroy();
        }
    }
    std::shared_ptr<MobileAd> ad = sdk.CreateAd(format, m_AdUnitId);
    if (!ad) {
        engine::LogWarning("Ads: the SDK made no ad for unit " + m_Name);
        return;
    }
    // Callbacks and m_Ad are both set before the ad loads; a result reported during Load would
    // otherwise find no matching current ad and be dropped.
    ad->SetCallbacks(MakeCallbacks(ad));
    {
        std::lock_guard lock(mutex);
        m_Ad = ad;
    }
    ad->Load();
}

bool GoogleMobileAdUnit::bIsLoaded() const {
    std::lock_guard lock(mutex);
    return m_Ad && m_Ad->IsLoaded();
}

bool GoogleMobileAdUnit::hasAd() const {
    std::lock_guard lock(mutex);
    return m_Ad != nullptr;
}

void GoogleMobileAdUnit::Show() {
    std::shared_ptr<MobileAd> ad;
    {
        std::lock_guard lock(mutex);
        // The copy keeps the ad alive through Show even if Load replaces it meanwhile.
        ad = m_Ad;
    }
    if (ad) {
        ad->Show();
    }
}

engine::AdCallbacks GoogleMobileAdUnit::MakeCallbacks(const std::shared_ptr<MobileAd>& ad) {
    using N = GoogleMobileAdNotification;
    // Both references are weak: the ad is given these callbacks, so a strong one to it would form
    // a cycle, and a callback arriving after the unit is gone does nothing.
    auto deliver = [weakUnit = weak_from_this(), weakAd = std::weak_ptr<MobileAd>(ad)](N n) {
        if (auto unit = weakUnit.lock()) {
            unit->Deliver(weakAd, n);
        }
    };
    engine::AdCallbacks callbacks;
    callbacks.onLoaded = [deliver] { deliver(N::Loaded); };
    callbacks.onFailedToLoad = [deliver](const engine::AdError&) { deliver(N::FailedToLoad); };
    callbacks.onOpening = [deliver] { deliver(N::Opening); };
    callbacks.onClosed = [deliver] { deliver(N::Closed); };
    callbacks.onFailedToShow = [deliver](const engine::AdError&) { deliver(N::FailedToShow); };
    callbacks.onUserEarnedReward = [deliver](const engine::AdReward&) { deliver(N::UserEarnedReward); };
    callbacks.onLeavingApplication = [deliver] { deliver(N::LeavingApplication); };
    return callbacks;
}

void GoogleMobileAdUnit::Deliver(const std::weak_ptr<MobileAd>& from, GoogleMobileAdNotification notification) {
    auto self = shared_from_this();
    auto job = [self, from, notification] {
        {
            std::lock_guard lock(self->mutex);
            // Tested inside the job because Load may replace the ad while the job is queued. An
            // expired ad locks to null, which would equal a null m_Ad, hence the separate null
            // test. The lock ends before Raise so that a handler may call Load on this unit.
            if (self->m_Ad == nullptr || self->m_Ad != from.lock()) {
                return; // a replaced ad's late word
            }
        }
        self->Raise(notification);
    };
    // Nothing may escape into the SDK's thread, where no one would catch it.
    try {
        if (dispatcher) {
            dispatcher->PostAndWait(job);
        } else {
            job();
        }
    } catch (const std::exception& e) {
        engine::LogWarning("Ads: a handler of unit " + m_Name + " failed: " + e.what());
    } catch (...) {
        engine::LogWarning("Ads: a handler of unit " + m_Name + " failed");
    }
}

void GoogleMobileAdUnit::Raise(GoogleMobileAdNotification notification) {
    using N = GoogleMobileAdNotification;
    switch (notification) {
    case N::Loaded:
        return onAdLoaded.Invoke(m_Name, m_AdUnitId);
    case N::FailedToLoad:
        return onAdFailedToLoad.Invoke(m_Name, m_AdUnitId);
    case N::Opening:
        return onAdOpening.Invoke(m_Name, m_AdUnitId);
    case N::Closed:
        return onAdClosed.Invoke(m_Name, m_AdUnitId);
    default:
        return RaiseOwn(notification);
    }
}

void GoogleMobileAdUnit::NoteLoaded() {
    std::lock_guard lock(mutex);
    failures = 0;
}

float GoogleMobileAdUnit::NoteFailedLoad(const AdReloadPolicy& policy) {
    std::lock_guard lock(mutex);
    // Load does not touch this count and only NoteLoaded clears it, so it keeps climbing over a
    // run of failed retries.
    ++failures;
    const float delay = policy.DelayAfterFailure(failures);
    retryDelay = delay;
    retryDue.reset();
    return delay;
}

int GoogleMobileAdUnit::consecutiveFailures() const {
    std::lock_guard lock(mutex);
    return failures;
}

bool GoogleMobileAdUnit::TakeDueRetry(double now) {
    std::lock_guard lock(mutex);
    // The delay becomes a due time at the first call after the failure: a delay of 4 seen at now =
    // 10 gives 14, and the first call at 14 or later answers true, once.
    if (retryDelay) {
        retryDue = now + *retryDelay;
        retryDelay.reset();
    }
    if (retryDue && *retryDue <= now) {
        retryDue.reset();
        return true;
    }
    return false;
}

bool GoogleMobileAdUnit::retryPending() const {
    std::lock_guard lock(mutex);
    return retryDelay.has_value() || retryDue.has_value();
}
