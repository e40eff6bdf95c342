#pragma once
// Builds the widget trees of the views in code, in the shared theme. Objects are named after the
// views' fields ("btnShop", "lblShop") so automation scripts and tests find them by path
// ("UIHomePanel/btnShop", or just "btnShop" while it is the only active one).
//
//   engine::Object* content = ViewBuilder::BuildScreen(object(), "Shop");
//   btnBack = ViewBuilder::AddButton(content, "btnBack", "Back");

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "game/shell/ui/UITheme.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Label;
class Object;
} // namespace engine

namespace ViewBuilder {

// A full-screen panel: a sheet over the backgrounds, a title near the top (below the
// top menu strip when `belowTopMenu`) and a centred column the caller fills. Answers the column.
engine::Object* BuildScreen(engine::Object* panel, std::string_view title, bool belowTopMenu = false);
// A dialog laid over the current screen: a dimmed backdrop that stops taps, a framed box with a
// title bar, and a column inside the box the caller fills. Answers the column.
engine::Object* BuildDialog(engine::Object* panel, std::string_view title);
// Grows the box of a BuildDialog to `size` for a screen whose content needs more room: its title
// bar and title move to the new top and the column (`content`) fills the box below them.
void GrowDialog(engine::Object* content, engine::Vec2 size);
// Makes the object fill its parent, with a plain full-size image in the colour; answers the image.
engine::Image* FillWith(engine::Object* object, engine::Color color);

// A plain (optionally rounded) coloured shape of that size at `at`, placed last in parent; it lets
// taps through. Scenery, slabs under buttons, pills behind amounts.
engine::Image* AddShape(engine::Object* parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                        engine::Color color, float cornerRadius = 0);
// A rounded button with a centred caption in a child label named "lbl" + the part after "btn"
// ("btnShop" -> "lblShop"); placed last in parent. An empty caption gives no label.
engine::Button* AddButton(engine::Object* parent, const std::string& name, std::string_view caption,
                          engine::Color color = UITheme::BUTTON, engine::Vec2 size = UITheme::BUTTON_SIZE);
engine::Label* AddLabel(engine::Object* parent, const std::string& name, std::string_view text,
                        float fontSize = UITheme::BODY_SIZE, engine::Vec2 size = {900, 80});
// A picture by visual-table reference ("twemoji/2699", "Pictures/Board/Frame") in an object of
// that size; drawn as nothing when the picture is not installed. It lets taps through.
engine::Image* AddPicture(engine::Object* parent, const std::string& name, std::string_view reference,
                          engine::Vec2 size);
// The sprite of a visual-table reference, rasterised at that size; empty when it is not installed.
engine::Sprite PictureSprite(std::string_view reference, engine::Vec2 size);

// The caption label AddButton made, or nullptr.
engine::Label* CaptionOf(engine::Button* button);
// The label name that goes with a button name ("btnShop" -> "lblShop").
std::string CaptionName(std::string_view buttonName);

} // namespace ViewBuilder
