#pragma once
// One labelled text input of the login dialogs: the field the player types in, which draws its
// own rounded background, the typed text with its caret and, while empty, the placeholder caption,
// and an icon on its left. The field is the object itself (named after the dialog's field,
// "inputEmail"), so scripts type into "UISignUpModal/inputEmail".

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Object;
class TextInput;
} // namespace engine

class InputDataPrefab : public engine::ComponentBase<InputDataPrefab> {
public:
    // Adds the input as a child of `parent`; a password field shows its characters masked.
    static InputDataPrefab* Create(engine::Object* parent, const std::string& name,
                                   std::string_view iconReference, bool password);

    engine::TextInput* InputArea = nullptr;
    engine::Image* icon = nullptr;

    // Empties the field and shows every part with the placeholder `caption`.
    void Reset(const std::string& caption);
    // What the player typed (never the masked form shown).
    std::string Value() const;
};
