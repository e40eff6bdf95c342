/*
 * Runs the script's ads command against the ads service on a fake SDK and checks the answer. Each
 * row pairs a command with a stage of start-up: the fixture brings the service to that stage, the
 * command runs once, and the result is compared as no wait at all, an error, or a wait with its
 * state, text and timeout. No real time passes, because retry pauses go by in world steps.
 */
#include "game/ads/AdsScriptCommand.h"

#include "FakeAdsSdk.h"
#include "engine/core/World.h"
#include "game/ads/GoogleMobileAd.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One rewarded unit and one interstitial, with identifiers for Android only, which is why Prepare
// selects that platform.
constexpr const char* CONFIG = R"({"m_AdUnits": [
    {"m_Name": "gainExtraLife", "m_AdType": 3, "m_Android_AdUnitId": "life"},
    {"m_Name": "interstitial", "m_AdType": 1, "m_Android_AdUnitId": "inter"}
]})";

// How far the ads service has come when the script asks.
enum class Service { Absent, NotConfigured, SdkStarting, Loading, Loaded, FailedToLoad, FailedTwice };

// With `error` and `seen` both null the command belongs to someone else and must give no wait. A
// non-null `error` is checked alone, so such rows leave the other fields at false, null and 0.
struct WaitCase {
    const char* name;
    const char* command;
    Service service;
    // Expected: an error containing `error`, or a wait (satisfied or not) whose text contains `seen`.
    const char* error;
    bool satisfied;
    const char* seen;
    float timeout;
};

class AdsScriptCommandTest : public ::testing::TestWithParam<WaitCase> {
protected:
    // Walks through start-up in order and returns as soon as the wanted stage is reached. Loading
    // has no branch of its own: it is what remains when the SDK has started and no ad has
    // finished.
    const GoogleMobileAd* Prepare(Service service) {
        if (service == Service::Absent) {
            // The command receives the service as a pointer, and null stands for a game without
            // one.
            return nullptr;
        }
        GoogleMobileAd* ads = GoogleMobileAd::Instance();
        auto owned = std::make_unique<FakeAdsSdk>();
        // Taken before ownership moves to the service, which from then on decides how long the
        // fake lives.
        sdk = owned.get();
        ads->UseSdk(std::move(owned));
        ads->m_Platform = GoogleMobileAdPlatform::Android;
        // The first pause is 2 s and the longest 8 s, so the 10 s step below outlasts either.
        ads->m_ReloadPolicy = {2.0f, 8.0f};
        if (service == Service::NotConfigured) {
            return ads;
        }
        ads->Initialize(GoogleMobileAdConfig::Parse(CONFIG), nullptr);
        if (service == Service::SdkStarting) {
            return ads;
        }
        // The fake only stored the service's completion callback. Calling it plays the SDK's
        // answer and makes the service create its ads, without which Latest would return null
        // below.
        sdk->initialize(true);
        if (service == Service::Loaded) {
            sdk->Latest("life")->FinishLoad(true);
            sdk->Latest("inter")->FinishLoad(true);
        }
        // For FailedTwice the first pass fails the first ad; the second waits out the pause,
        // expects two ads made for the unit, and fails the newer one.
        const int failures = service == Service::FailedToLoad ? 1 : service == Service::FailedTwice ? 2 : 0;
        for (int i = 0; i < failures; ++i) {
            if (i > 0) {
                // The retry is timed from the frame that saw the failure; it loads a new ad.
                world.Step(0.0f);
                world.Step(10.0f);
                // EXPECT, not ASSERT: ASSERT leaves with a plain return, which does not compile in
                // a function that returns a value.
                EXPECT_EQ(sdk->CreatedFor("life"), i + 1);
            }
            sdk->Latest("life")->FinishLoad(false);
        }
        return ads;
    }

    engine::World world;
    FakeAdsSdk* sdk = nullptr;
};

TEST_P(AdsScriptCommandTest, WaitsForTheNamedUnitOrSaysWhatIsWrong) {
    const WaitCase& c = GetParam();
    const GoogleMobileAd* ads = Prepare(c.service);
    std::optional<engine::GameWait> wait = RunAdsScriptCommand(c.command, ads);
    if (c.error == nullptr && c.seen == nullptr) {
        EXPECT_FALSE(wait) << "not the ads' command: " << c.command;
        return;
    }
    // Asserted because the lines below dereference the wait.
    ASSERT_TRUE(wait);
    if (c.error != nullptr) {
        // Only a part of the message is compared, so a row fixes the words that matter to it and
        // not the whole text.
        EXPECT_NE(wait->error.find(c.error), std::string::npos) << wait->error;
        return;
    }
    EXPECT_TRUE(wait->error.empty()) << wait->error;
    EXPECT_EQ(wait->satisfied, c.satisfied);
    EXPECT_NE(wait->seen.find(c.seen), std::string::npos) << wait->seen;
    EXPECT_FLOAT_EQ(wait->timeoutSeconds, c.timeout);
}

// The rows go from commands that are not for the ads, through malformed ones and an unknown unit,
// to the stages of start-up. A word that merely begins with "ads" is not claimed, several spaces
// between words are accepted, and 0 is a valid number of seconds while -1 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsScriptCommandTest,
    ::testing::Values(
        WaitCase{"NotTheAdsCommand", "match autoplay on", Service::Loaded, nullptr, false, nullptr, 0},
        WaitCase{"AdsPrefixOfAnotherWord", "adsense wait-ready gainExtraLife 5", Service::Loaded, nullptr,
                 false, nullptr, 0},
        WaitCase{"UnknownAdsCommand", "ads show gainExtraLife", Service::Loaded,
                 "unknown ads command 'ads show gainExtraLife'", false, nullptr, 0},
        WaitCase{"MissingSeconds", "ads wait-ready gainExtraLife", Service::Loaded,
                 "wait-ready takes the ad's name and a number of seconds", false, nullptr, 0},
        WaitCase{"SecondsNotANumber", "ads wait-ready gainExtraLife soon", Service::Loaded,
                 "a number of seconds", false, nullptr, 0},
        WaitCase{"NegativeSeconds", "ads wait-ready gainExtraLife -1", Service::Loaded, "a number of seconds",
                 false, nullptr, 0},
        WaitCase{"TooManyWords", "ads wait-ready gainExtraLife 5 now", Service::Loaded, "a number of seconds",
                 false, nullptr, 0},
        WaitCase{"UnknownUnitNamesItAndTheUnits", "ads wait-ready gainExtraCoins 5", Service::Loaded,
                 "no ad unit named 'gainExtraCoins' (the units: gainExtraLife, interstitial)", false, nullptr,
                 0},
        WaitCase{"NoAdsService", "ads wait-ready gainExtraLife 5", Service::Absent, "no ads service", false,
                 nullptr, 0},
        // Before the configuration is read no name can be told unknown: wait for it.
        WaitCase{"ConfigurationNotReadYet", "ads wait-ready gainExtraLife 5", Service::NotConfigured, nullptr,
                 false, "has not read its configuration", 5},
        WaitCase{"SdkStillStarting", "ads wait-ready gainExtraLife 5", Service::SdkStarting, nullptr, false,
                 "the rewarded ad gainExtraLife is not loaded (the ads SDK has not started yet)", 5},
        WaitCase{"Loading", "ads wait-ready gainExtraLife 30", Service::Loading, nullptr, false, "(loading",
                 30},
        WaitCase{"RewardedLoaded", "ads  wait-ready   gainExtraLife 30", Service::Loaded, nullptr, true, "",
                 30},
        WaitCase{"InterstitialLoaded", "ads wait-ready interstitial 0.5", Service::Loaded, nullptr, true, "",
                 0.5f},
        WaitCase{"InterstitialLoading", "ads wait-ready interstitial 0", Service::Loading, nullptr, false,
                 "the interstitial ad interstitial is not loaded", 0},
        WaitCase{"FailedOnce", "ads wait-ready gainExtraLife 60", Service::FailedToLoad, nullptr, false,
                 "it failed to load once and waits to try again", 60},
        WaitCase{"FailedTwice", "ads wait-ready gainExtraLife 60", Service::FailedTwice, nullptr, false,
                 "it failed to load 2 times in a row", 60}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
