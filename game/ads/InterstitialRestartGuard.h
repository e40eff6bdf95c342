#pragma once
// For the match's interstitial handlers. The unit "interstitial" reports closed and failed to
// load at any time — every failed load of it reports one, and it is retried again and again
// where the network refuses it — so a handler that starts the match over on those events would
// restart a match the player is in the middle of. The match arms the guard when it has really
// handed over to the interstitial (it showed it) and its closed and failed-to-load handlers ask
// TakeRestart: true once per arming, for that unit only.
//
//   guard.Arm();  ads->ShowInterstitialVideo(InterstitialRestartGuard::AD_NAME);
//   void onInterstitialAdClosedEvent(const std::string& name, const std::string&) {
//       if (guard.TakeRestart(name)) StartGameAfterWatchedAdIfNeeded();
//   }

#include <string_view>

class InterstitialRestartGuard {
public:
    static constexpr std::string_view AD_NAME = "interstitial";

    void Arm() { waiting = true; }
    // The match started or was left some other way.
    void Disarm() { waiting = false; }
    bool armed() const { return waiting; }
    bool TakeRestart(std::string_view adName) {
        if (!waiting || adName != AD_NAME) {
            return false;
        }
        waiting = false;
        return true;
    }

private:
    bool waiting = false;
};
