#pragma once
// The look the list rows share with the battle's dialogs: round faces with a darker lip, outlined
// captions, and pictures by visual-table reference.

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

#include <string>

namespace engine {
class Image;
class Object;
} // namespace engine

class OutlinedLabel;

namespace ListRowLook {

inline constexpr engine::Color GLOW = engine::Color::Rgb(0xFFE58A, 0xB0);
inline constexpr engine::Color LOCKED_DIM = engine::Color::Rgb(0x0B1020, 0xB0);
inline constexpr engine::Color TEXT_LIGHT = engine::Color::Rgb(0xEAF0FF);
inline constexpr engine::Color TEXT_MUTED = engine::Color::Rgb(0xB8C4DE);

// A face of `size` in `color` raised on a darker lip, answers the face; the lip is `name`.
engine::Image* AddRaisedFace(engine::Object* parent, const std::string& name, engine::Vec2 size,
                             engine::Color color, float radius);
// Gives a face AddRaisedFace made a new colour, its lip the darker one.
void Recolour(engine::Image* face, engine::Color color);
// A disc (a circle of that diameter) centred at `at`.
engine::Image* AddDisc(engine::Object* parent, const std::string& name, float diameter, engine::Color color,
                       engine::Vec2 at = {});
// A picture at `at` that lets taps through; nothing is drawn when the art is not installed.
engine::Image* AddPictureAt(engine::Object* parent, const std::string& name, const std::string& reference,
                            float size, engine::Vec2 at);
// An outlined caption in the title face.
OutlinedLabel* AddCaption(engine::Object* parent, const std::string& name, float fontSize, engine::Vec2 size,
                          engine::Vec2 at);

} // namespace ListRowLook
