/*
 * Builds a login input in code: one object carries both this component and the text input, with
 * the icon as its child. Create sets up the look and limits, Reset prepares the field for a
 * dialog, and Value reads it back.
 */
#include "game/shell/login/InputDataPrefab.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/utils/UtilsUserInterface.h"

namespace {

constexpr engine::Vec2 FIELD_SIZE{760, 120};
constexpr float ICON_SIZE = 64;

} // namespace

InputDataPrefab* InputDataPrefab::Create(engine::Object* parent, const std::string& name,
                                         std::string_view iconReference, bool password) {
    engine::Object* field = parent->CreateChild(name);
    engine::SetSize(field, FIELD_SIZE);
    auto* prefab = field->AddComponent<InputDataPrefab>();

    // The icon sits in the field's padding on its left.
    prefab->InputArea = field->AddComponent<engine::TextInput>();
    prefab->InputArea->password = password;
    // 64 + 48 = 112 keeps the text clear of the icon: a gap of 24, the icon's 64 and another 24.
    prefab->InputArea->padding = ICON_SIZE + 48;
    prefab->InputArea->cornerRadius = UITheme::CORNER_RADIUS;
    prefab->InputArea->fontSize = UITheme::BODY_SIZE;
    prefab->InputArea->characterLimit = 100;

    prefab->icon = ViewBuilder::AddPicture(field, "icon", iconReference, {ICON_SIZE, ICON_SIZE});
    // Measured from the field's centre: -380 + 32 + 24 = -324, which leaves 24 units between the
    // left edge and the icon.
    engine::SetPosition(prefab->icon->object(), {-FIELD_SIZE.x / 2 + ICON_SIZE / 2 + 24, 0});
    return prefab;
}

void InputDataPrefab::Reset(const std::string& caption) {
    using namespace Halvane::Utils::UserInterface;
    Show(object(), true);
    if (InputArea != nullptr) {
        // The placeholder is drawn only while the field is empty, so clearing the text brings the
        // caption into view.
        InputArea->SetText("");
        InputArea->placeholder = caption;
    }
    Show(icon, true);
}

std::string InputDataPrefab::Value() const {
    // A missing input reads as an empty string, the same as a field left blank.
    return InputArea != nullptr ? InputArea->text() : std::string();
}
