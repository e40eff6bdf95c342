/*
 * Turns the configuration asset into ad unit records and answers lookups by index, name and
 * platform. Load reads the resource text and hands it to Parse, which fills the result field by
 * field, so a value of the wrong type leaves its field at the default instead of failing the whole
 * asset. Lookups by name go through the index lookup, and the pointers they return point into
 * m_AdUnits, so they hold only while that vector is neither changed nor destroyed.
 */
#include "game/ads/GoogleMobileAdConfig.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

#include <nlohmann/json.hpp>

std::string GoogleMobileAdConfig::AdUnit::GetPlatformId(GoogleMobileAdPlatform platform) const {
    switch (platform) {
    case GoogleMobileAdPlatform::Android:
        return m_Android_AdUnitId;
    case GoogleMobileAdPlatform::IOS:
        return m_IOS_AdUnitId;
    case GoogleMobileAdPlatform::Other:
        break;
    }
    return std::string(GoogleMobileAdUnitId::invalid);
}

// On Other the identifier is the non-empty "unexpected_platform", so a name alone makes a unit
// valid there; on Android and iOS the identifier for that platform must be filled in too.
bool GoogleMobileAdConfig::AdUnit::IsValid(GoogleMobileAdPlatform platform) const {
    return !m_Name.empty() && !GetPlatformId(platform).empty();
}

GoogleMobileAdPlatform GoogleMobileAdConfig::CurrentPlatform() {
#if defined(__ANDROID__)
    return GoogleMobileAdPlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return GoogleMobileAdPlatform::IOS;
#else
    return GoogleMobileAdPlatform::Other;
#endif
}

std::optional<GoogleMobileAdConfig> GoogleMobileAdConfig::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        engine::LogWarning("Ads: no configuration at " + std::string(resourcePath));
        return std::nullopt;
    }
    return Parse(*text);
}

std::optional<GoogleMobileAdConfig> GoogleMobileAdConfig::Parse(std::string_view json) {
    // With exceptions switched off, malformed text gives a discarded value; that is not an object,
    // so it ends in the same warning as a well-formed array would.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) {
        engine::LogWarning("Ads: the configuration is not a JSON object");
        return std::nullopt;
    }
    GoogleMobileAdConfig config;
    auto text = [](const nlohmann::json& o, const char* key) {
        auto it = o.find(key);
        return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (auto it = root.find("m_bRunCallbacksOnMainThread"); it != root.end() && it->is_boolean()) {
        config.m_bRunCallbacksOnMainThread = it->get<bool>();
    }
    if (auto units = root.find("m_AdUnits"); units != root.end() && units->is_array()) {
        for (const nlohmann::json& entry : *units) {
            if (!entry.is_object()) {
                engine::LogWarning("Ads: an ad unit of the configuration is not an object; skipped");
                continue;
            }
            AdUnit unit;
            unit.m_Name = text(entry, "m_Name");
            if (auto type = entry.find("m_AdType"); type != entry.end() && type->is_number_integer()) {
                // The enum is based on int, so a number outside 0 to 3 is kept as it is and equals
                // none of the enumerators.
                unit.m_AdType = static_cast<GoogleMobileAdType>(type->get<int>());
            }
            unit.m_Android_AdUnitId = text(entry, "m_Android_AdUnitId");
            unit.m_IOS_AdUnitId = text(entry, "m_IOS_AdUnitId");
            config.m_AdUnits.push_back(std::move(unit));
        }
    }
    return config;
}

const GoogleMobileAdConfig::AdUnit* GoogleMobileAdConfig::GetAdUnitByIndex(int index) const {
    // The range test comes before the cast because -1, the answer of a failed name search, would
    // become a huge unsigned index.
    return index >= 0 && index < adUnitCount() ? &m_AdUnits[static_cast<std::size_t>(index)] : nullptr;
}

int GoogleMobileAdConfig::FindAdUnitIndexByName(std::string_view name) const {
    if (name.empty()) {
        return -1;
    }
    // The search stops at the first match, so of two units with the same name only the earlier one
    // can be found by name.
    for (int i = 0; i < adUnitCount(); ++i) {
        if (m_AdUnits[static_cast<std::size_t>(i)].m_Name == name) {
            return i;
        }
    }
    return -1;
}

const GoogleMobileAdConfig::AdUnit* GoogleMobileAdConfig::GetAdUnitByName(std::string_view name) const {
    return GetAdUnitByIndex(FindAdUnitIndexByName(name));
}
