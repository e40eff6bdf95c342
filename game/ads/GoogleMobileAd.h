#pragma once
// The ads service: reads the ad units from the configuration asset, keeps one preloaded ad per
// unit, reloads each unit by itself, and raises the SDK's notifications as events carrying
// (unit name, unit identifier), on the main thread by default. Screens use it through
// Halvane::MediationAdsManager.
//
//   GoogleMobileAd::InitializeMain("GoogleMobileAdConfig/GoogleMobileAdConfig", nullptr);  // start-up
//   GoogleMobileAd::IsRewardedAdAvailableMain("gainExtraLife");
//   GoogleMobileAd::ShowRewardedAdMain("gainExtraLife");
//
// Reloads: a unit reloads at once after its ad closed; after a failed load it retries after a
// pause that doubles up to a cap (m_ReloadPolicy), so a unit the network keeps refusing does not
// spin. A failed load of a rewarded unit reaches subscribers as a failed show (the screens wait
// for that to give their button back). Without a configuration there are no units: nothing is
// available, shows do nothing, and a rewarded show by name raises failed-to-show.
//
// The SDK is the simulated network of engine/ads unless UseSdk gave another before Initialize.

#include "engine/core/Event.h"
#include "game/ads/AdReloadPolicy.h"
#include "game/ads/GoogleMobileAdConfig.h"
#include "game/ads/GoogleMobileAdInterstitialAd.h"
#include "game/ads/GoogleMobileAdRewardedAd.h"
#include "game/ads/MobileAdsSdk.h"
#include "game/shell/services/Singleton.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dispatcher;
} // namespace engine

class GoogleMobileAd : public Singleton<GoogleMobileAd> {
public:
    using AdEvent = GoogleMobileAdUnit::AdEvent;
    // The SDK's status when it initialised; none when it was not asked (already initialised,
    // no configuration).
    using InitializeCallback = std::function<void(std::optional<bool> status)>;

    ~GoogleMobileAd() override;

    std::optional<GoogleMobileAdConfig> m_Config;
    std::vector<std::shared_ptr<GoogleMobileAdInterstitialAd>> m_InterstitialAdList;
    std::vector<std::shared_ptr<GoogleMobileAdRewardedAd>> m_RewardedAdList;
    // The service's own: the SDK's thread waits in it until this service's Update has run the
    // notification, and Shutdown closes it without touching the frame loop's dispatcher.
    std::shared_ptr<engine::Dispatcher> m_ThreadDispatcher;
    AdReloadPolicy m_ReloadPolicy;
    GoogleMobileAdPlatform m_Platform = GoogleMobileAdConfig::CurrentPlatform();

    AdEvent onInterstitialAdLoadedEvent;
    AdEvent onInterstitialAdFailedToLoadEvent;
    AdEvent onInterstitialAdOpeningEvent;
    AdEvent onInterstitialAdClosedEvent;
    AdEvent onInterstitialAdLeavingApplicationEvent;
    AdEvent onRewardedAdLoadedEvent;
    AdEvent onRewardedAdFailedToLoadEvent; // never raised: a failed load is reported as a failed show
    AdEvent onRewardedAdOpeningEvent;
    AdEvent onRewardedAdClosedEvent;
    AdEvent onRewardedAdFailedToShowEvent;
    AdEvent onRewardedAdUserEarnedRewardEvent;

    // Before Initialize; a later call is refused (logged).
    void UseSdk(std::unique_ptr<MobileAdsSdk> sdk);
    MobileAdsSdk* sdk() const { return m_Sdk.get(); }

    void Initialize(std::string_view configPath, InitializeCallback onComplete);
    // The same from a configuration already read (tests, tools).
    void Initialize(std::optional<GoogleMobileAdConfig> config, InitializeCallback onComplete);
    bool bInitialized() const { return m_bInitialized.load(); }
    int interstitialAdCount() const { return static_cast<int>(m_InterstitialAdList.size()); }
    int rewardedAdCount() const { return static_cast<int>(m_RewardedAdList.size()); }

    bool IsRewardedAdAvailable(std::string_view name) const;
    bool IsInterstitialAdAvailable(std::string_view name) const;
    bool IsAdAvailable(GoogleMobileAdType type, std::string_view name) const;
    void ShowRewardedAd(std::string_view name);
    void ShowInterstitialAd(std::string_view name);
    void ShowAd(GoogleMobileAdType type, std::string_view name);
    void ShowTestSuite() {}
    // Removes every subscriber of the eleven events.
    void Restart();

    GoogleMobileAdRewardedAd* FindRewardedAd(std::string_view name) const;
    GoogleMobileAdInterstitialAd* FindInterstitialAd(std::string_view name) const;

    void Update() override;
    void OnDestroy() override;

    static void InitializeMain(std::string_view configPath, InitializeCallback onComplete);
    static bool bInitializedMain();
    static bool IsRewardedAdAvailableMain(std::string_view name);
    static bool IsInterstitialAdAvailableMain(std::string_view name);
    static bool IsAdAvailableMain(GoogleMobileAdType type, std::string_view name);
    static void ShowRewardedAdMain(std::string_view name);
    static void ShowInterstitialAdMain(std::string_view name);
    static void ShowAdMain(GoogleMobileAdType type, std::string_view name);
    static void ShowTestSuiteMain();
    static void RestartMain();

private:
    void CreateUnits();
    void WireCommon(GoogleMobileAdUnit& unit, AdEvent& loaded, AdEvent& failedToLoad, AdEvent& opening,
                    AdEvent& closed);
    void WireRewarded(GoogleMobileAdRewardedAd& unit);
    void WireInterstitial(GoogleMobileAdInterstitialAd& unit);
    void OnSdkInitialized(bool status, const InitializeCallback& onComplete);
    void RetryAfterFailure(GoogleMobileAdUnit& unit);
    void Shutdown();

    std::unique_ptr<MobileAdsSdk> m_Sdk;
    std::atomic<bool> m_bInitialized{false};
    bool m_bStarted = false;
};
