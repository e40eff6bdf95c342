#pragma once
// The ad units the game knows, from the design asset "GoogleMobileAdConfig/GoogleMobileAdConfig"
// (a JSON file under content/resources):
//
//   {"m_bRunCallbacksOnMainThread": true,
//    "m_AdUnits": [{"m_Name": "gainExtraLife", "m_AdType": 3,
//                   "m_Android_AdUnitId": "...", "m_IOS_AdUnitId": "..."}]}
//
// A missing key keeps its default; a unit that is not an object is skipped (logged).

#include "game/ads/GoogleMobileAdType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The identifier a unit gets on a platform the ads service does not serve.
struct GoogleMobileAdUnitId {
    static constexpr std::string_view invalid = "unexpected_platform";
};

enum class GoogleMobileAdPlatform { Android, IOS, Other };

class GoogleMobileAdConfig {
public:
    struct AdUnit {
        std::string m_Name;
        GoogleMobileAdType m_AdType = GoogleMobileAdType::Interstitial;
        std::string m_Android_AdUnitId;
        std::string m_IOS_AdUnitId;

        std::string GetPlatformId(GoogleMobileAdPlatform platform = CurrentPlatform()) const;
        bool IsValid(GoogleMobileAdPlatform platform = CurrentPlatform()) const;
    };

    bool m_bRunCallbacksOnMainThread = true;
    std::vector<AdUnit> m_AdUnits;

    // None when the resource is missing or is not a JSON object (logged).
    static std::optional<GoogleMobileAdConfig> Load(std::string_view resourcePath);
    static std::optional<GoogleMobileAdConfig> Parse(std::string_view json);
    static GoogleMobileAdPlatform CurrentPlatform();

    int adUnitCount() const { return static_cast<int>(m_AdUnits.size()); }
    const AdUnit* GetAdUnitByIndex(int index) const;
    // -1 when no unit has the name, or the name is empty.
    int FindAdUnitIndexByName(std::string_view name) const;
    const AdUnit* GetAdUnitByName(std::string_view name) const;
};
