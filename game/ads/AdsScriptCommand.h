#pragma once
// The ads' commands for automation scripts (`game ads ...`):
//   game ads wait-ready NAME SECONDS   holds the script until the rewarded or interstitial unit
//                                      NAME has an ad loaded; fails naming it after SECONDS
// The simulated network loads in real time on its own thread (and a unit it did not fill waits
// before it tries again) while headless frames run faster than that, so a script asks for the
// ad it is about to use instead of guessing a number of seconds.
//
// Answers nothing for a command that is not the ads'. A malformed command, or a unit the
// configuration does not have, is an error at once; a service that has not read its
// configuration yet is waited for.

#include "engine/headless/ScriptRunner.h"

#include <optional>
#include <string>

class GoogleMobileAd;

std::optional<engine::GameWait> RunAdsScriptCommand(const std::string& command, const GoogleMobileAd* ads);
// The same on the game's ads service.
std::optional<engine::GameWait> RunAdsScriptCommand(const std::string& command);
