/*
 * Small builders for the shapes, pictures and captions that list rows are made of. Each one
 * creates a widget under the given parent and moves it into place, while Recolour changes a raised
 * face afterwards. AddRaisedFace and Recolour share one rule: the face is a direct child of its
 * lip.
 */
#include "game/screens/lists/ListRowLook.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/shell/ui/DialogWidgets.h"

namespace ListRowLook {

engine::Image* AddRaisedFace(engine::Object* parent, const std::string& name, engine::Vec2 size,
                             engine::Color color, float radius) {
    // For a 940 by 410 card the face is 932 by 396. Moved by 4, it leaves 4 of the lip at each
    // side, 3 at one long edge and 11 at the other, which makes it look raised.
    engine::Image* lip = DialogWidgets::AddPanel(parent, name, size, DialogWidgets::Darker(color), radius);
    engine::Image* face =
        DialogWidgets::AddPanel(lip->object(), "imgFace", {size.x - 8, size.y - 14}, color, radius * 0.92f);
    DialogWidgets::Place(face->object(), {0, 4});
    // A see-through white, so a face coloured again (Recolour) keeps a matching shine.
    engine::Image* shine =
        DialogWidgets::AddPanel(face->object(), "imgShine", {size.x - 48, (size.y - 14) * 0.3f},
                                engine::Color::Rgb(0xFFFFFF, 0x40), radius * 0.5f);
    DialogWidgets::Place(shine->object(), {0, (size.y - 14) * 0.3f});
    return face;
}

void Recolour(engine::Image* face, engine::Color color) {
    if (face == nullptr) {
        return;
    }
    face->color = color;
    // The lip is reached through the parent, so a face moved under another object would recolour
    // that object's image instead. Without a parent image only the face changes.
    engine::Object* lip = face->object()->parent();
    if (auto* image = lip != nullptr ? lip->GetComponent<engine::Image>() : nullptr) {
        image->color = DialogWidgets::Darker(color);
    }
}

engine::Image* AddDisc(engine::Object* parent, const std::string& name, float diameter, engine::Color color,
                       engine::Vec2 at) {
    // A corner radius of half the side turns the square into a circle: a diameter of 290 gets a
    // radius of 145.
    engine::Image* disc = DialogWidgets::AddPanel(parent, name, {diameter, diameter}, color, diameter / 2);
    DialogWidgets::Place(disc->object(), at);
    return disc;
}

engine::Image* AddPictureAt(engine::Object* parent, const std::string& name, const std::string& reference,
                            float size, engine::Vec2 at) {
    engine::Image* picture = BattleEffects::AddPicture(parent, name, reference, {size, size});
    DialogWidgets::Place(picture->object(), at);
    return picture;
}

OutlinedLabel* AddCaption(engine::Object* parent, const std::string& name, float fontSize, engine::Vec2 size,
                          engine::Vec2 at) {
    // Created without text; the caller fills it in later.
    OutlinedLabel* label = BattleEffects::AddOutlinedLabel(parent, name, "", fontSize, size);
    DialogWidgets::Place(label->object(), at);
    return label;
}

} // namespace ListRowLook
