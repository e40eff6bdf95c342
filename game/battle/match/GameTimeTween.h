#pragma once
// A value moved over game time, for the match's bars and the won panel's experience:
//
//   co_await TweenOverGameTime(0.25f, [&](float t) { bar.SetValue(from + (to - from) * t); });
//
// `apply` gets elapsed / duration every frame until the duration is reached, ending at exactly 1.

#include "engine/core/Routine.h"

#include <functional>

engine::Routine TweenOverGameTime(float duration, std::function<void(float)> apply);
