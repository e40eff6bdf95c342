#pragma once
// The drawn game look every dialog and menu screen builds with (the battle, the level map, the
// tutorial, the settings and the menu screens): rounded panels, game buttons with a pressed-in
// lip and an outlined caption, circular picture frames and framed dialogs with a title ribbon.
// Colours come from ScreenTheme.
//
//   OutlinedLabel* title = nullptr;
//   engine::Object* box = DialogWidgets::AddDialog(panel, {900, 1100}, ScreenTheme::VICTORY, &title);
//   engine::Button* ok = DialogWidgets::AddButton(box, "btnOk", "OK", ScreenTheme::BUTTON_GREEN, {360, 130});
//   DialogWidgets::Place(ok->object(), {0, -420});

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

#include <string>

namespace engine {
class Button;
class Image;
class Object;
} // namespace engine

class OutlinedLabel;

namespace DialogWidgets {

engine::Color Darker(engine::Color c);
engine::Color Lighter(engine::Color c);

engine::Image* AddPanel(engine::Object* parent, const std::string& name, engine::Vec2 size,
                        engine::Color color, float radius = 0);
// A button named `name` with its caption in the child "lbl" + the part after "btn", as every view.
engine::Button* AddButton(engine::Object* parent, const std::string& name, const std::string& caption,
                          engine::Color color, engine::Vec2 size, float fontSize = 50);
// The caption AddButton made.
OutlinedLabel* CaptionOf(engine::Button* button);
// Gives a button AddButton made the colours AddButton gives `color`: a button that stays locked
// for a while and shows why on its face (a countdown) reads better in a locked colour, with the
// engine's grey turned off (disabledColor white), than greyed and see-through.
void PaintButton(engine::Button* button, engine::Color color);
// The colour of the button's face (clear for a button AddButton did not make).
engine::Color FaceColorOf(engine::Button* button);
// A round frame with a picture inside; answers the picture.
engine::Image* AddPortrait(engine::Object* parent, const std::string& name, float diameter,
                           engine::Color ring);
// A framed dialog box with a coloured title ribbon; answers the box. The title label is "lblTitle".
engine::Object* AddDialog(engine::Object* parent, engine::Vec2 size, engine::Color ribbon,
                          OutlinedLabel** title);
// Shows the picture of a visual-table reference in `image`, rasterised at `size`; an empty or
// missing picture leaves the image clear (nothing drawn).
void SetPicture(engine::Image* image, const std::string& reference, engine::Vec2 size);
// Moves an object's centre.
void Place(engine::Object* object, engine::Vec2 position);

} // namespace DialogWidgets
