#pragma once

// The kinds of ad unit the configuration names; the game uses Interstitial and RewardedVideo
// only, the others are ignored.
enum class GoogleMobileAdType : int { Banner = 0, Interstitial = 1, Video = 2, RewardedVideo = 3 };
