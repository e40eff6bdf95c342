/*
 * Checks how the ads configuration is read, both from the shipped asset and from JSON text written
 * in the tests. Either way the result is an optional that is empty when the input cannot be used.
 * Once read, units are found by position or by name, and a lookup that fails answers null or -1.
 */
#include "game/ads/GoogleMobileAdConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(GoogleMobileAdConfig, ShippedAssetDefinesTheFourUnitsTheGameUses) {
    const auto config = GoogleMobileAdConfig::Load("GoogleMobileAdConfig/GoogleMobileAdConfig");
    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(config->m_bRunCallbacksOnMainThread);
    const std::map<std::string, GoogleMobileAdType> expected = {
        {"gainExtraCoinsGameWon", GoogleMobileAdType::RewardedVideo},
        {"gainExtraLife", GoogleMobileAdType::RewardedVideo},
        {"gainSpinReward", GoogleMobileAdType::RewardedVideo},
        {"interstitial", GoogleMobileAdType::Interstitial},
    };
    for (const auto& [name, type] : expected) {
        const auto* unit = config->GetAdUnitByName(name);
        // Asserted because the unit is dereferenced next; the message names the unit that is
        // missing.
        ASSERT_NE(unit, nullptr) << name;
        EXPECT_EQ(unit->m_AdType, type) << name;
        EXPECT_TRUE(unit->IsValid(GoogleMobileAdPlatform::Android)) << name;
        EXPECT_TRUE(unit->IsValid(GoogleMobileAdPlatform::IOS)) << name;
    }
}

TEST(GoogleMobileAdConfig, ReadsUnitsWithDefaultsAndLooksThemUpByName) {
    // Four entries give three units: the 7 is not an object and makes none. The repeated "a" is
    // kept, but a lookup by name stops at the first.
    const auto config = GoogleMobileAdConfig::Parse(R"({
        "m_bRunCallbacksOnMainThread": false,
        "m_AdUnits": [
            {"m_Name": "a", "m_AdType": 3, "m_Android_AdUnitId": "and-a", "m_IOS_AdUnitId": "ios-a"},
            {"m_Name": "b"},
            7,
            {"m_Name": "a", "m_AdType": 1}
        ]})");
    ASSERT_TRUE(config.has_value());
    EXPECT_FALSE(config->m_bRunCallbacksOnMainThread);
    EXPECT_EQ(config->adUnitCount(), 3);
    EXPECT_EQ(config->FindAdUnitIndexByName("a"), 0) << "the first unit of a name";
    EXPECT_EQ(config->FindAdUnitIndexByName(""), -1);
    EXPECT_EQ(config->FindAdUnitIndexByName("z"), -1);
    // With three units the valid positions are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(config->GetAdUnitByIndex(3), nullptr);
    EXPECT_EQ(config->GetAdUnitByIndex(-1), nullptr);

    const auto& a = *config->GetAdUnitByIndex(0);
    EXPECT_EQ(a.GetPlatformId(GoogleMobileAdPlatform::Android), "and-a");
    EXPECT_EQ(a.GetPlatformId(GoogleMobileAdPlatform::IOS), "ios-a");
    // A platform other than the two known ones gets a fixed marker instead of an identifier, even
    // for a unit that has none.
    EXPECT_EQ(a.GetPlatformId(GoogleMobileAdPlatform::Other), "unexpected_platform");

    const auto& b = *config->GetAdUnitByName("b");
    // A unit that gives no type is read as an interstitial.
    EXPECT_EQ(b.m_AdType, GoogleMobileAdType::Interstitial);
    EXPECT_FALSE(b.IsValid(GoogleMobileAdPlatform::Android)) << "no identifier for the platform";
    EXPECT_TRUE(b.IsValid(GoogleMobileAdPlatform::Other)) << "the marker counts as an identifier";
}

TEST(GoogleMobileAdConfig, MissingOrBrokenAssetGivesNone) {
    // Three different failures: an asset that does not exist, JSON that is cut off, and valid JSON
    // whose top level is an array instead of an object.
    EXPECT_FALSE(GoogleMobileAdConfig::Load("GoogleMobileAdConfig/NoSuchConfig").has_value());
    EXPECT_FALSE(GoogleMobileAdConfig::Parse("[1, 2").has_value());
    EXPECT_FALSE(GoogleMobileAdConfig::Parse("[]").has_value());
}

} // namespace
