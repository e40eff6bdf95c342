#pragma once
// Marker bases the panel switcher and the hub recognise their parts by.

#include "engine/core/Component.h"

// A full-screen or strip panel the panel switcher shows and hides.
class BasePanel : public engine::Component {};

// A dialog inside a panel; its panel shows and hides it, the switcher never does.
class BaseModal : public engine::Component {};

// A full-screen picture behind the panels.
class BaseBackground : public engine::Component {};

// The program's manager components.
class BaseManager : public engine::Component {};
