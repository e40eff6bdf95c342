/*
 * Turns one script line into a GameWait: nothing for another subsystem's command, an error when
 * waiting cannot help, otherwise the unit's present state and a text describing it. Checks go from
 * the wording of the command to the service, its configuration and finally the unit. No state is
 * kept between calls, so the waiting itself is left to the caller, which receives the timeout.
 */
#include "game/ads/AdsScriptCommand.h"

#include "game/ads/GoogleMobileAd.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

constexpr const char* USAGE = "game ads wait-ready NAME SECONDS";

// The whole word has to be a number: `5s` stops parsing before its end and is refused. The finite
// check is needed because from_chars also accepts `inf` and `nan`. Zero is allowed.
std::optional<float> Seconds(const std::string& word) {
    float value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        value < 0) {
        return std::nullopt;
    }
    return value;
}

// Lists the units the service actually built, rewarded ones first, for the message about an
// unknown name.
std::string UnitNames(const GoogleMobileAd& ads) {
    std::string names;
    auto add = [&names](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
    for (const auto& unit : ads.m_RewardedAdList) {
        add(unit->m_Name);
    }
    for (const auto& unit : ads.m_InterstitialAdList) {
        add(unit->m_Name);
    }
    return names.empty() ? "none" : names;
}

// Why the unit has no ad to show yet, in the words of its reload bookkeeping.
std::string NotReadyBecause(const GoogleMobileAdUnit& unit, const char* kind) {
    std::string seen = std::string("the ") + kind + " ad " + unit.m_Name + " is not loaded";
    if (!unit.hasAd()) {
        return seen + " (the ads SDK has not started yet)";
    }
    if (unit.retryPending()) {
        const int failures = unit.consecutiveFailures();
        return seen + " (it failed to load " +
               (failures == 1 ? std::string("once") : std::to_string(failures) + " times in a row") +
               " and waits to try again)";
    }
    return seen + " (loading, or on screen)";
}

} // namespace

std::optional<engine::GameWait> RunAdsScriptCommand(const std::string& command, const GoogleMobileAd* ads) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    if (words.empty() || words[0] != "ads") {
        return std::nullopt;
    }
    engine::GameWait wait;
    if (words.size() < 2 || words[1] != "wait-ready") {
        wait.error = "unknown ads command '" + command + "' (known: " + USAGE + ")";
        return wait;
    }
    // Words are split at whitespace, so `ads wait-ready Bonus 30` has exactly four. A unit name
    // containing a space makes five and ends in the usage error.
    const std::optional<float> seconds = words.size() == 4 ? Seconds(words[3]) : std::nullopt;
    if (!seconds) {
        wait.error = std::string("wait-ready takes the ad's name and a number of seconds (") + USAGE + ")";
        return wait;
    }
    const std::string& name = words[2];
    wait.timeoutSeconds = *seconds;
    if (ads == nullptr) {
        wait.error = "the game has no ads service";
        return wait;
    }
    // Units are built from the configuration, so until it is there a name that cannot be found
    // proves nothing and must not be reported as an error.
    if (!ads->m_Config) {
        wait.seen = "the ads service has not read its configuration yet";
        return wait;
    }
    // The rewarded list is searched first: if a rewarded and an interstitial unit share a name,
    // the rewarded one answers.
    if (const GoogleMobileAdRewardedAd* unit = ads->FindRewardedAd(name)) {
        wait.satisfied = unit->bIsLoaded();
        wait.seen = NotReadyBecause(*unit, "rewarded");
    } else if (const GoogleMobileAdInterstitialAd* unit = ads->FindInterstitialAd(name)) {
        wait.satisfied = unit->bIsLoaded();
        wait.seen = NotReadyBecause(*unit, "interstitial");
    } else {
        wait.error = "no ad unit named '" + name + "' (the units: " + UnitNames(*ads) + ")";
    }
    return wait;
}

std::optional<engine::GameWait> RunAdsScriptCommand(const std::string& command) {
    return RunAdsScriptCommand(command, GoogleMobileAd::Instance());
}
