/*
 * Builds dialogs, buttons and portraits as small trees of child objects, most of them coloured
 * panels laid over their parent. One base colour supplies a widget's shades through Darker and
 * Lighter. PaintButton, FaceColorOf and CaptionOf find the parts again by the child names
 * AddButton gave them, so a name changed in one place must change in the others.
 */
#include "game/shell/ui/DialogWidgets.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/ScreenTheme.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace DialogWidgets {

// Scales each channel to 62%, cutting off the fraction, and keeps alpha. Outlines apply it twice:
// 255 becomes 158, then 97.
engine::Color Darker(engine::Color c) {
    return {static_cast<std::uint8_t>(c.r * 0.62f), static_cast<std::uint8_t>(c.g * 0.62f),
            static_cast<std::uint8_t>(c.b * 0.62f), c.a};
}

engine::Color Lighter(engine::Color c) {
    // Moves a channel 28% of the way to 255, so it cannot overflow: 0 becomes 71 and 255 stays
    // 255.
    auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 0.28f); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}

void Place(engine::Object* object, engine::Vec2 position) {
    if (object != nullptr) {
        engine::SetPosition(object, position);
    }
}

void SetPicture(engine::Image* image, const std::string& reference, engine::Vec2 size) {
    if (image == nullptr) {
        return;
    }
    Halvane::Utils::UserInterface::SetImage(image, ViewBuilder::PictureSprite(reference, size));
    // An image with a colour and no sprite is how panels are drawn, so a missing picture must turn
    // clear or it would show as a filled block.
    image->color = image->sprite.Empty() ? engine::Color::Clear() : engine::Color::White();
}

engine::Image* AddPanel(engine::Object* parent, const std::string& name, engine::Vec2 size,
                        engine::Color color, float radius) {
    engine::Object* object = parent->CreateChild(name);
    engine::SetSize(object, size);
    auto* image = object->AddComponent<engine::Image>(color);
    image->cornerRadius = radius;
    // Decoration takes no pointer hits, which leaves them to the button underneath; AddDialog
    // turns them back on for its edge.
    image->raycastTarget = false;
    return image;
}

engine::Button* AddButton(engine::Object* parent, const std::string& name, const std::string& caption,
                          engine::Color color, engine::Vec2 size, float fontSize) {
    engine::Object* object = parent->CreateChild(name);
    engine::SetSize(object, size);
    const float radius = size.y * 0.32f;
    // The button's own image is its darker lip; the face sits on it, a little raised.
    object->AddComponent<engine::Image>(Darker(color))->cornerRadius = radius;
    auto* button = object->AddComponent<engine::Button>();
    // A 360 by 130 button gets a 352 by 116 face. Raised by 4, it leaves 11 of the lip showing
    // below and 3 above.
    engine::Image* face = AddPanel(object, "face", {size.x - 8, size.y - 14}, color, radius * 0.9f);
    Place(face->object(), {0, 4});
    engine::Image* shine = AddPanel(face->object(), "shine", {size.x - 36, (size.y - 14) * 0.36f},
                                    Lighter(color), size.y * 0.14f);
    // Measured from the face's centre: on that 116-high face the shine is about 42 high and
    // centred 30 up, so its top stays 7 inside the face's edge.
    Place(shine->object(), {0, (size.y - 14) * 0.26f});
    // Always made, so a caption filled in later (texts arrive with the game settings) has a place.
    OutlinedLabel* label = BattleEffects::AddOutlinedLabel(object, ViewBuilder::CaptionName(name), caption,
                                                           fontSize, {size.x - 30, size.y - 20});
    label->outlineColor = Darker(Darker(color));
    // The label is a child of the button, where CaptionOf looks for it, so it needs the face's
    // raise of 4 repeated.
    Place(label->object(), {0, 4});
    return button;
}

// Repeats AddButton's shading on the existing parts and skips a part that is not found. A change
// to the shades there must be made here too.
void PaintButton(engine::Button* button, engine::Color color) {
    engine::Object* object = button != nullptr ? button->object() : nullptr;
    if (object == nullptr) {
        return;
    }
    auto paint = [](engine::Object* part, engine::Color c) {
        if (auto* image = part != nullptr ? part->GetComponent<engine::Image>() : nullptr) {
            image->color = c;
        }
    };
    paint(object, Darker(color));
    paint(object->Find("face"), color);
    paint(object->Find("face/shine"), Lighter(color));
    if (OutlinedLabel* label = CaptionOf(button)) {
        label->outlineColor = Darker(Darker(color));
    }
}

// Reads the face child because the button's own image holds the darkened lip colour.
engine::Color FaceColorOf(engine::Button* button) {
    engine::Object* face =
        button != nullptr && button->object() != nullptr ? button->object()->Find("face") : nullptr;
    auto* image = face != nullptr ? face->GetComponent<engine::Image>() : nullptr;
    return image != nullptr ? image->color : engine::Color::Clear();
}

OutlinedLabel* CaptionOf(engine::Button* button) {
    if (button == nullptr || button->object() == nullptr) {
        return nullptr;
    }
    // The caption's name is derived from the button object's current name, so renaming the object
    // after AddButton can make this lookup fail.
    engine::Object* child = button->object()->Find(ViewBuilder::CaptionName(button->object()->name()));
    return child != nullptr ? child->GetComponent<OutlinedLabel>() : nullptr;
}

engine::Image* AddPortrait(engine::Object* parent, const std::string& name, float diameter,
                           engine::Color ring) {
    // A radius of half the side turns the square into a circle. With diameter 200 the back is 186
    // wide, leaving a ring of 7, and the picture is 148.
    engine::Image* frame = AddPanel(parent, name + "Frame", {diameter, diameter}, ring, diameter / 2);
    engine::Image* back = AddPanel(frame->object(), "back", {diameter - 14, diameter - 14},
                                   ScreenTheme::PORTRAIT_BACK, diameter / 2);
    return BattleEffects::AddPicture(back->object(), name, "", {diameter * 0.74f, diameter * 0.74f});
}

engine::Object* AddDialog(engine::Object* parent, engine::Vec2 size, engine::Color ribbon,
                          OutlinedLabel** title) {
    engine::Image* edge =
        AddPanel(parent, "modalArea", {size.x + 16, size.y + 16}, ScreenTheme::DIALOG_EDGE, 48);
    // The edge is the one panel of the dialog that takes pointer hits.
    edge->raycastTarget = true;
    engine::Image* box = AddPanel(edge->object(), "box", size, ScreenTheme::DIALOG, 42);
    engine::Image* inner =
        AddPanel(box->object(), "inner", {size.x - 48, size.y - 190}, ScreenTheme::DIALOG_INNER, 30);
    // For a 900 by 1100 dialog the inner panel is 852 by 910; lowered by 60, it leaves 35 of the
    // box below it and 155 above, where the ribbon sits.
    Place(inner->object(), {0, -60});
    engine::Image* band = AddPanel(box->object(), "ribbon", {size.x + 60, 130}, Darker(ribbon), 30);
    // Centred 4 above the box's top edge, the 130-high ribbon reaches 69 over it and 61 down into
    // the box.
    Place(band->object(), {0, size.y / 2 + 4});
    engine::Image* bandFace = AddPanel(band->object(), "face", {size.x + 44, 112}, ribbon, 26);
    Place(bandFace->object(), {0, 6});
    OutlinedLabel* label = BattleEffects::AddOutlinedLabel(band->object(), "lblTitle", "", 76, {size.x, 110});
    label->outlineWidth = 5;
    label->outlineColor = Darker(Darker(ribbon));
    Place(label->object(), {0, 6});
    // The title starts empty and is handed out for the caller to fill; passing null is allowed,
    // and the label is still made.
    if (title != nullptr) {
        *title = label;
    }
    return box->object();
}

} // namespace DialogWidgets
