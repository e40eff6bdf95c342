#pragma once
// A menu dialog in the drawn game look (a framed box with a coloured title ribbon, as the battle's
// panels) instead of the plain box the screen kit builds for MenuScreenLayout::OverScreen. A view
// calls it from its BuildContent: the kit's plain box is put away, and its back button moves into
// the new box as the round close mark in the ribbon's corner, still wired by the kit.
//
//   void UIDailyQuestsPanel::BuildContent(engine::Object*) {
//       box = FramedDialog::Build(object(), {960, 1440}, ScreenTheme::BUTTON_GREEN, BackButton(), &lblTitle);
//   }

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {
class Button;
class Object;
} // namespace engine

class OutlinedLabel;

namespace FramedDialog {

// The box (its children lie in box coordinates, the centre at 0, 0); `title` gets the ribbon's label.
engine::Object* Build(engine::Object* panel, engine::Vec2 size, engine::Color ribbon, engine::Button* closeButton,
                      OutlinedLabel** title);

} // namespace FramedDialog
