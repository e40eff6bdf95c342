#pragma once

#include "engine/core/Event.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Label;

// A one-line text field. A press focuses it (a press anywhere else takes the focus away); while
// focused it takes typed text, Backspace deletes the last character and Return ends the edit.
// It draws its own background, text (or `placeholder` while empty) and caret, unless
// `textComponent` / `placeholderComponent` name labels to show them in instead.
class TextInput : public ComponentBase<TextInput, Selectable> {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    std::string placeholder;
    bool password = false;
    std::string maskCharacter = "*";
    std::size_t characterLimit = 0; // in characters; 0: no limit
    std::string fontFamily = FontCache::BODY;
    float fontSize = 40;
    float padding = 24;
    float cornerRadius = 16;
    bool drawBackground = true;
    Color backgroundColor = Color::White();
    Color textColor = Color::Rgb(0x1E2233);
    Color placeholderColor = Color::Rgb(0x8A90A6);
    Label* textComponent = nullptr;
    Label* placeholderComponent = nullptr;

    const std::string& text() const { return value; }
    // Replaces the text (cut to the limit); listeners hear of a real change.
    void SetText(const std::string& text);
    // What is shown for the text: the mask for a password.
    std::string displayText() const;
    bool isFocused() const { return focused.value; }

    // Typing while focused; control characters and line breaks are dropped.
    void Insert(const std::string& utf8);
    void Backspace();

    void OnPointerDown(Vec2 position) override {}
    void Update() override;
    void Draw(Renderer& renderer, const DrawArgs& args) override;
    void RemapReferences(const CloneMap& map) override;

private:
    friend class EventSystem;
    std::string value;
    Flag focused;
};

} // namespace engine
