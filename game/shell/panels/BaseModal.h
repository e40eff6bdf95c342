#pragma once
// Marker bases the panel switcher and the hub recognise their parts by.

#include "engine/core/Component.h"

// A dialog inside a panel; its panel shows and hides it, the switcher never does.
class BaseModal : public engine::Component {};
