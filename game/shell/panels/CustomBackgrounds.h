#pragma once
// The three full-screen backgrounds, as the scene wires them.

#include "engine/core/Component.h"

class BaseBackground;

class CustomBackgrounds : public engine::Component {
public:
    BaseBackground* GameBackground = nullptr;
    BaseBackground* SplashBackground = nullptr;
    BaseBackground* Logo = nullptr;
};
