/*
 * Runs the game's ad units on top of an exchangeable SDK. Initialize builds the units from the
 * configuration and starts the SDK, whose answer sets every unit loading. Each unit's events do
 * their bookkeeping here and are then passed on to service-wide events, which the game listens to.
 * A closed ad reloads at once, while a failed load is only noted and picked up by a later Update.
 * Update also runs the jobs handed over from the SDK's thread, so with a dispatcher in use the
 * start-up cannot finish without it.
 */
#include "game/ads/GoogleMobileAd.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/SimulatedMobileAdsSdk.h"

#include <algorithm>

namespace {

// The pointer is borrowed from the list and is good only while the list keeps the unit; Shutdown
// clears both lists. An unknown name gives null.
template <class TUnit>
TUnit* FindByName(const std::vector<std::shared_ptr<TUnit>>& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& unit) { return unit->m_Name == name; });
    return it == list.end() ? nullptr : it->get();
}

} // namespace

GoogleMobileAd::~GoogleMobileAd() {
    Shutdown();
}

// The units are constructed on the current SDK object, so replacing it later would pull it out
// from under them. If none is set before Initialize, the simulated SDK is used.
void GoogleMobileAd::UseSdk(std::unique_ptr<MobileAdsSdk> sdk) {
    if (m_bStarted) {
        engine::LogWarning("Ads: the SDK cannot change once the service has started");
        return;
    }
    m_Sdk = std::move(sdk);
}

// The callback gets nullopt when this call started nothing, as distinct from the true or false the
// SDK answers. Testing the flags here also spares a repeated call from loading the configuration
// again.
void GoogleMobileAd::Initialize(std::string_view configPath, InitializeCallback onComplete) {
    if (m_bInitialized || m_bStarted) {
        if (onComplete) {
            onComplete(std::nullopt);
        }
        return;
    }
    Initialize(GoogleMobileAdConfig::Load(configPath), std::move(onComplete));
}

void GoogleMobileAd::Initialize(std::optional<GoogleMobileAdConfig> config, InitializeCallback onComplete) {
    // A second call while the SDK is still starting would rebuild the units under it.
    if (m_bInitialized || m_bStarted || !config) {
        // A missing configuration ends here too. m_bStarted is then still false, so a later call
        // can try again.
        if (onComplete) {
            onComplete(std::nullopt);
        }
        return;
    }
    // m_bInitialized comes only with the SDK's answer; this flag covers the time in between.
    m_bStarted = true;
    m_Config = std::move(config);
    if (!m_Sdk) {
        m_Sdk = std::make_unique<SimulatedMobileAdsSdk>();
    }
    // Without a dispatcher the start-up answer is handled on whichever thread the SDK calls from.
    if (m_Config->m_bRunCallbacksOnMainThread) {
        m_ThreadDispatcher = std::make_shared<engine::Dispatcher>();
    }
    // The units must exist before the SDK starts: its answer may come at once, and
    // OnSdkInitialized loads whatever is in the lists.
    CreateUnits();
    // The callback holds its own reference to the dispatcher, so it can post without first going
    // through a service that may be gone.
    m_Sdk->Initialize([this, dispatcher = m_ThreadDispatcher, onComplete = std::move(onComplete)](bool status) {
        auto job = [this, status, onComplete] { OnSdkInitialized(status, onComplete); };
        if (dispatcher) {
            dispatcher->PostAndWait(job); // dropped when the service is gone
        } else {
            job();
        }
    });
}

// Entries not valid for this platform are skipped. Names are unique per kind, the first entry
// winning: two rewarded entries called `Bonus` make one unit, but a rewarded and an interstitial
// `Bonus` make two.
void GoogleMobileAd::CreateUnits() {
    m_InterstitialAdList.clear();
    m_RewardedAdList.clear();
    for (const GoogleMobileAdConfig::AdUnit& unit : m_Config->m_AdUnits) {
        if (!unit.IsValid(m_Platform)) {
            continue;
        }
        const std::string id = unit.GetPlatformId(m_Platform);
        if (unit.m_AdType == GoogleMobileAdType::RewardedVideo && !FindRewardedAd(unit.m_Name)) {
            auto ad = std::make_shared<GoogleMobileAdRewardedAd>(unit.m_Name, id, *m_Sdk, m_ThreadDispatcher);
            // The listeners keep a reference to the unit. It stays valid as the list grows,
            // because the vector moves shared pointers and not the units themselves.
            WireRewarded(*ad);
            m_RewardedAdList.push_back(std::move(ad));
        } else if (unit.m_AdType == GoogleMobileAdType::Interstitial && !FindInterstitialAd(unit.m_Name)) {
            auto ad = std::make_shared<GoogleMobileAdInterstitialAd>(unit.m_Name, id, *m_Sdk, m_ThreadDispatcher);
            WireInterstitial(*ad);
            m_InterstitialAdList.push_back(std::move(ad));
        }
    }
}

// Connects the events both kinds of unit have. In the loaded, failed and closed listeners the
// unit's own step comes before the forwarding, so a game listener finds the failure count already
// updated, or the next load already requested.
void GoogleMobileAd::WireCommon(GoogleMobileAdUnit& unit, AdEvent& loaded, AdEvent& failedToLoad, AdEvent& opening,
                                AdEvent& closed) {
    auto forward = [](AdEvent& event) {
        return [&event](const std::string& name, const std::string& id) { event.Invoke(name, id); };
    };
    unit.onAdLoaded.AddListener([&unit, &loaded](const std::string& name, const std::string& id) {
        unit.NoteLoaded();
        loaded.Invoke(name, id);
    });
    unit.onAdFailedToLoad.AddListener([this, &unit, &failedToLoad](const std::string& name, const std::string& id) {
        RetryAfterFailure(unit);
        failedToLoad.Invoke(name, id);
    });
    unit.onAdOpening.AddListener(forward(opening));
    unit.onAdClosed.AddListener([&unit, &closed](const std::string& name, const std::string& id) {
        unit.Load();
        closed.Invoke(name, id);
    });
}

void GoogleMobileAd::WireRewarded(GoogleMobileAdRewardedAd& unit) {
    // Screens wait for a failed show to give their button back, so a failed load is one too.
    WireCommon(unit, onRewardedAdLoadedEvent, onRewardedAdFailedToShowEvent, onRewardedAdOpeningEvent,
               onRewardedAdClosedEvent);
    unit.onAdFailedToShow.AddListener(
        [this](const std::string& name, const std::string& id) { onRewardedAdFailedToShowEvent.Invoke(name, id); });
    unit.onUserEarnedReward.AddListener([this](const std::string& name, const std::string& id) {
        onRewardedAdUserEarnedRewardEvent.Invoke(name, id);
    });
}

void GoogleMobileAd::WireInterstitial(GoogleMobileAdInterstitialAd& unit) {
    WireCommon(unit, onInterstitialAdLoadedEvent, onInterstitialAdFailedToLoadEvent, onInterstitialAdOpeningEvent,
               onInterstitialAdClosedEvent);
    unit.onAdLeavingApplication.AddListener([this](const std::string& name, const std::string& id) {
        onInterstitialAdLeavingApplicationEvent.Invoke(name, id);
    });
}

// Nothing is loaded here: the unit notes the failure, and Update asks it each frame whether its
// retry is due.
void GoogleMobileAd::RetryAfterFailure(GoogleMobileAdUnit& unit) {
    const float delay = unit.NoteFailedLoad(m_ReloadPolicy);
    engine::Log("Ads: unit " + unit.m_Name + " failed to load (" + std::to_string(unit.consecutiveFailures()) +
                " in a row); retrying in " + std::to_string(delay) + " s");
}

// Loading starts whatever the status is, and before onComplete runs. m_bInitialized therefore
// means that the SDK has answered, not that it reported success.
void GoogleMobileAd::OnSdkInitialized(bool status, const InitializeCallback& onComplete) {
    m_bInitialized = true;
    for (const auto& unit : m_InterstitialAdList) {
        unit->Load();
    }
    for (const auto& unit : m_RewardedAdList) {
        unit->Load();
    }
    if (onComplete) {
        onComplete(status);
    }
}

GoogleMobileAdRewardedAd* GoogleMobileAd::FindRewardedAd(std::string_view name) const {
    return FindByName(m_RewardedAdList, name);
}

GoogleMobileAdInterstitialAd* GoogleMobileAd::FindInterstitialAd(std::string_view name) const {
    return FindByName(m_InterstitialAdList, name);
}

// False covers both an unknown name and a unit that has no ad loaded yet.
bool GoogleMobileAd::IsRewardedAdAvailable(std::string_view name) const {
    const auto* unit = FindRewardedAd(name);
    return unit && unit->bIsLoaded();
}

bool GoogleMobileAd::IsInterstitialAdAvailable(std::string_view name) const {
    const auto* unit = FindInterstitialAd(name);
    return unit && unit->bIsLoaded();
}

bool GoogleMobileAd::IsAdAvailable(GoogleMobileAdType type, std::string_view name) const {
    switch (type) {
    case GoogleMobileAdType::RewardedVideo:
        return IsRewardedAdAvailable(name);
    case GoogleMobileAdType::Interstitial:
        return IsInterstitialAdAvailable(name);
    default:
        return false;
    }
}

void GoogleMobileAd::ShowRewardedAd(std::string_view name) {
    if (auto* unit = FindRewardedAd(name)) {
        unit->Show();
        return;
    }
    // An unknown name is reported as a failed show, with an empty id, so a screen waiting for the
    // outcome is not left hanging.
    onRewardedAdFailedToShowEvent.Invoke(std::string(name), std::string());
}

// Unlike the rewarded case, an unknown name is ignored without raising an event.
void GoogleMobileAd::ShowInterstitialAd(std::string_view name) {
    if (auto* unit = FindInterstitialAd(name)) {
        unit->Show();
    }
}

void GoogleMobileAd::ShowAd(GoogleMobileAdType type, std::string_view name) {
    if (type == GoogleMobileAdType::RewardedVideo) {
        ShowRewardedAd(name);
    } else if (type == GoogleMobileAdType::Interstitial) {
        ShowInterstitialAd(name);
    }
}

// Drops the game's listeners from the service-wide events only. The listeners wired on the units
// stay, so reloading and retrying go on, but screens must subscribe again to hear of it.
void GoogleMobileAd::Restart() {
    for (AdEvent* event :
         {&onInterstitialAdLoadedEvent, &onInterstitialAdFailedToLoadEvent, &onInterstitialAdOpeningEvent,
          &onInterstitialAdClosedEvent, &onInterstitialAdLeavingApplicationEvent, &onRewardedAdLoadedEvent,
          &onRewardedAdFailedToLoadEvent, &onRewardedAdOpeningEvent, &onRewardedAdClosedEvent,
          &onRewardedAdFailedToShowEvent, &onRewardedAdUserEarnedRewardEvent}) {
        event->RemoveAllListeners();
    }
}

void GoogleMobileAd::Update() {
    if (m_ThreadDispatcher) {
        // Jobs come before the retry check, so a result delivered in this frame already counts in
        // it.
        m_ThreadDispatcher->RunJobs();
    }
    // Unscaled time keeps retries going while the game's time is slowed or paused.
    const double now = engine::Time::unscaledTime();
    // Generic because the two lists hold different unit types.
    auto retry = [now](const auto& list) {
        for (const auto& unit : list) {
            if (unit->TakeDueRetry(now)) {
                unit->Load();
            }
        }
    };
    retry(m_InterstitialAdList);
    retry(m_RewardedAdList);
}

void GoogleMobileAd::OnDestroy() {
    Shutdown();
    Singleton<GoogleMobileAd>::OnDestroy();
}

// Reached from OnDestroy and again from the destructor, so each step has to bear a second run. The
// units go before the SDK they were built on. The started flag stays set, so the service cannot be
// initialized again afterwards.
void GoogleMobileAd::Shutdown() {
    // The SDK's thread may be waiting for the main thread: release it before stopping the SDK.
    if (m_ThreadDispatcher) {
        m_ThreadDispatcher->Close();
    }
    m_InterstitialAdList.clear();
    m_RewardedAdList.clear();
    m_Sdk.reset();
}

// The static forms work on the current instance. Without one this does nothing, and onComplete is
// not called either.
void GoogleMobileAd::InitializeMain(std::string_view configPath, InitializeCallback onComplete) {
    if (auto* ads = Instance()) {
        ads->Initialize(configPath, std::move(onComplete));
    }
}

bool GoogleMobileAd::bInitializedMain() {
    auto* ads = Instance();
    return ads && ads->bInitialized();
}

// A missing service reads the same as an ad that is not available.
bool GoogleMobileAd::IsRewardedAdAvailableMain(std::string_view name) {
    auto* ads = Instance();
    return ads && ads->IsRewardedAdAvailable(name);
}

bool GoogleMobileAd::IsInterstitialAdAvailableMain(std::string_view name) {
    auto* ads = Instance();
    return ads && ads->IsInterstitialAdAvailable(name);
}

bool GoogleMobileAd::IsAdAvailableMain(GoogleMobileAdType type, std::string_view name) {
    auto* ads = Instance();
    return ads && ads->IsAdAvailable(type, name);
}

// Without an instance no failure event is raised, since the events belong to the instance.
void GoogleMobileAd::ShowRewardedAdMain(std::string_view name) {
    if (auto* ads = Instance()) {
        ads->ShowRewardedAd(name);
    }
}

void GoogleMobileAd::ShowInterstitialAdMain(std::string_view name) {
    if (auto* ads = Instance()) {
        ads->ShowInterstitialAd(name);
    }
}

void GoogleMobileAd::ShowAdMain(GoogleMobileAdType type, std::string_view name) {
    if (auto* ads = Instance()) {
        ads->ShowAd(type, name);
    }
}

void GoogleMobileAd::ShowTestSuiteMain() {
    if (auto* ads = Instance()) {
        ads->ShowTestSuite();
    }
}

void GoogleMobileAd::RestartMain() {
    if (auto* ads = Instance()) {
        ads->Restart();
    }
}
