#pragma once
// Marker bases the panel switcher and the hub recognise their parts by.

#include "engine/core/Component.h"

// A full-screen or strip panel the panel switcher shows and hides.
class BasePanel : public engine::Component {};
