#pragma once

#include "engine/render/DrawCommand.h"

#include <vector>

namespace engine {

// Where two frames' pictures can differ, from their command lists alone: the commands drawn in
// both, in the same order, form the longest common run of the two lists; every pixel that no
// other command of either frame touches is drawn by the same commands in the same order, so it
// comes out the same. The answer covers the other commands' bounds, merged into a few rectangles
// (inside `target`); empty when the lists draw alike.
//
// More than `maxEdits` differing commands answer the whole target, which then costs no more than
// drawing everything again.
std::vector<SDL_Rect> FrameDamage(const std::vector<DrawCommand>& before,
                                  const std::vector<DrawCommand>& after, const SDL_Rect& target,
                                  int maxEdits = 256);

// For each command of `after`, whether it is outside that common run (new or changed); every one
// when more than `maxEdits` commands differ.
std::vector<bool> ChangedCommands(const std::vector<DrawCommand>& before,
                                  const std::vector<DrawCommand>& after, int maxEdits = 256);

// Adds `rect` (clipped to `target`) to a list of rectangles, joining it with those it overlaps or
// nearly touches, so redrawing them paints each pixel about once.
void AddDamage(std::vector<SDL_Rect>& damage, SDL_Rect rect, const SDL_Rect& target);

} // namespace engine
