#pragma once
// Marker bases the panel switcher and the hub recognise their parts by.

#include "engine/core/Component.h"

// A full-screen picture behind the panels.
class BaseBackground : public engine::Component {};
