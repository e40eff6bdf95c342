/*
 * Puts together the object trees of screens and dialogs, and the labels, buttons, shapes and
 * pictures in them, with sizes and colours from UITheme. BuildScreen and BuildDialog lay a
 * full-size background, then a title, then a column, and return the column for the caller to fill.
 * GrowDialog and CaptionOf later find parts again by parent and by name, so the object names given
 * here are part of the contract. Positions are measured from the parent's centre with y pointing
 * up.
 */
#include "game/shell/ui/ViewBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/visual/VisualAssetPaths.h"

namespace ViewBuilder {

namespace {

engine::Object* AddColumn(engine::Object* parent, engine::Vec2 size, float centreY) {
    engine::Object* column = parent->CreateChild("Content");
    engine::SetSize(column, size);
    engine::SetPosition(column, {0, centreY});
    auto* layout = column->AddComponent<engine::VerticalLayout>();
    layout->spacing = UITheme::SPACING;
    return column;
}

engine::Label* AddTitle(engine::Object* parent, std::string_view title, float centreY) {
    engine::Label* label = AddLabel(parent, "lblTitle", title, UITheme::TITLE_SIZE, {960, 120});
    // Set after AddLabel, which gives every label the body font.
    label->fontFamily = UITheme::FONT_TITLE;
    engine::SetPosition(label->object(), {0, centreY});
    return label;
}

} // namespace

engine::Image* FillWith(engine::Object* object, engine::Color color) {
    auto* rect = engine::EnsureRect(object);
    rect->fillParent = true;
    return object->AddComponent<engine::Image>(color);
}

engine::Image* AddShape(engine::Object* parent, const std::string& name, engine::Vec2 size, engine::Vec2 at,
                        engine::Color color, float cornerRadius) {
    engine::Object* object = parent->CreateChild(name);
    engine::SetSize(object, size);
    engine::SetPosition(object, at);
    auto* image = object->AddComponent<engine::Image>(color);
    image->cornerRadius = cornerRadius;
    image->raycastTarget = false;
    return image;
}

engine::Object* BuildScreen(engine::Object* panel, std::string_view title, bool belowTopMenu) {
    FillWith(panel, UITheme::PANEL);
    // The top edge is half the canvas height: 1920 / 2 = 960, or 790 with the 170 strip above. The
    // title's centre then lands at 820 or 650.
    const float top = engine::CANVAS_HEIGHT / 2.0f - (belowTopMenu ? UITheme::TOP_MENU_HEIGHT : 0.0f);
    AddTitle(panel, title, top - 140);
    // Spans y from 530 down to -770. That clears the title even under the strip, where its 120
    // high label ends at 590.
    return AddColumn(panel, {960, 1300}, -120);
}

engine::Object* BuildDialog(engine::Object* panel, std::string_view title) {
    FillWith(panel, UITheme::DIM);
    engine::Object* box = panel->CreateChild("modalArea");
    engine::SetSize(box, UITheme::DIALOG_SIZE);
    auto* frame = box->AddComponent<engine::Image>(UITheme::DIALOG);
    frame->cornerRadius = UITheme::CORNER_RADIUS;
    // Half the bar's height of 160 below the box's top edge: 1000 / 2 - 80 = 420, so the bar's top
    // sits flush at 500.
    const float barY = UITheme::DIALOG_SIZE.y / 2 - 80;
    engine::Object* bar = box->CreateChild("titlebar");
    engine::SetSize(bar, {UITheme::DIALOG_SIZE.x, 160});
    engine::SetPosition(bar, {0, barY});
    bar->AddComponent<engine::Image>(UITheme::DIALOG_TITLE_BAR)->cornerRadius = UITheme::CORNER_RADIUS;
    // The title is a child of the box, not of the bar, so GrowDialog has to move both.
    AddTitle(box, title, barY);
    // With the 920 x 1000 box this is 840 x 760 centred at -80, from 300 down to -460: 40 units
    // free below the bar, at the bottom and on each side.
    return AddColumn(box, {UITheme::DIALOG_SIZE.x - 80, UITheme::DIALOG_SIZE.y - 240}, -80);
}

// The content must be the column BuildDialog returned, because its parent is taken to be the box
// and is resized.
void GrowDialog(engine::Object* content, engine::Vec2 size) {
    engine::Object* box = content->parent();
    engine::SetSize(box, size);
    for (const char* top : {"titlebar", "lblTitle"}) {
        if (engine::Object* part = box->Find(top)) {
            engine::SetPosition(part, {0, size.y / 2 - 80});
        }
    }
    // For a height of 1400 the column is 1180 high, from 520 down to -660. The bar ends at 540 and
    // the box at -700, which leaves 20 units above the column and 40 below.
    engine::SetSize(content, {size.x - 80, size.y - 220});
    engine::SetPosition(content, {0, -70});
}

engine::Button* AddButton(engine::Object* parent, const std::string& name, std::string_view caption,
                          engine::Color color, engine::Vec2 size) {
    engine::Object* object = parent->CreateChild(name);
    engine::SetSize(object, size);
    auto* image = object->AddComponent<engine::Image>(color);
    image->cornerRadius = UITheme::CORNER_RADIUS;
    auto* button = object->AddComponent<engine::Button>();
    if (!caption.empty()) {
        engine::Label* label = AddLabel(object, CaptionName(name), caption, UITheme::BUTTON_TEXT_SIZE, size);
        label->autoSize = true;
    }
    return button;
}

engine::Label* AddLabel(engine::Object* parent, const std::string& name, std::string_view text,
                        float fontSize, engine::Vec2 size) {
    engine::Object* object = parent->CreateChild(name);
    engine::SetSize(object, size);
    auto* label = object->AddComponent<engine::Label>(std::string(text), fontSize);
    label->color = UITheme::TEXT;
    label->fontFamily = UITheme::FONT_BODY;
    return label;
}

engine::Sprite PictureSprite(std::string_view reference, engine::Vec2 size) {
    const auto file = VisualAssetPaths::Resolve(reference);
    if (!file) {
        // The empty sprite is the signal for a reference that did not resolve; AddPicture tests
        // for it to choose the clear colour.
        return {};
    }
    return {file->string(), static_cast<int>(size.x), static_cast<int>(size.y)};
}

engine::Image* AddPicture(engine::Object* parent, const std::string& name, std::string_view reference,
                          engine::Vec2 size) {
    engine::Object* object = parent->CreateChild(name);
    engine::SetSize(object, size);
    const engine::Sprite sprite = PictureSprite(reference, size);
    // Without the picture, a clear image keeps the layout and draws nothing.
    auto* image = object->AddComponent<engine::Image>(sprite, sprite.Empty() ? engine::Color::Clear()
                                                                             : engine::Color::White());
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

engine::Label* CaptionOf(engine::Button* button) {
    if (button == nullptr || button->object() == nullptr) {
        return nullptr;
    }
    // The label is found by working out its name again from the button object's current name, so
    // renaming either object after AddButton breaks the link. A button built with an empty caption
    // has no such label and gives nullptr.
    engine::Object* child = button->object()->Find(CaptionName(button->object()->name()));
    return child != nullptr ? child->GetComponent<engine::Label>() : nullptr;
}

std::string CaptionName(std::string_view buttonName) {
    constexpr std::string_view prefix = "btn";
    // substr stops at the end of a shorter name, so "ok" is compared whole and becomes "lblok". A
    // name without the prefix is kept entire.
    if (buttonName.substr(0, prefix.size()) == prefix) {
        buttonName.remove_prefix(prefix.size());
    }
    return "lbl" + std::string(buttonName);
}

} // namespace ViewBuilder
