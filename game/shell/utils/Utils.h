#pragma once
// Halvane::Utils, the helpers every screen shares: UserInterface setters, String formatting and
// checks, Date countdown texts, DeviceCommand (the back key) and Shuffle.

#include "game/shell/utils/UtilsDate.h"
#include "game/shell/utils/UtilsDeviceCommand.h"
#include "game/shell/utils/UtilsShuffle.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
