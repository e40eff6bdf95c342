#include "engine/ui/TextInput.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace engine {
namespace {

std::size_t CountCharacters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Keeps whole characters only, at most `limit` of them (0: all).
std::string Clean(const std::string& s, std::size_t limit) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i; // a broken byte sequence is skipped
            continue;
        }
        if (len == 1 && (c < 0x20 || c == 0x7F)) {
            ++i;
            continue;
        }
        if (limit && count >= limit)
            break;
        out.append(s, i, len);
        ++count;
        i += len;
    }
    return out;
}

} // namespace

void TextInput::SetText(const std::string& text) {
    std::string cleaned = Clean(text, characterLimit);
    if (cleaned == value)
        return;
    value = std::move(cleaned);
    onValueChanged.Invoke(value);
}

std::string TextInput::displayText() const {
    if (!password)
        return value;
    std::string masked;
    for (std::size_t i = 0, n = CountCharacters(value); i < n; ++i)
        masked += maskCharacter;
    return masked;
}

void TextInput::Insert(const std::string& utf8) {
    std::string added = Clean(utf8, 0);
    if (added.empty())
        return;
    SetText(value + added);
}

void TextInput::Backspace() {
    if (value.empty())
        return;
    std::size_t end = value.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    value.erase(end);
    onValueChanged.Invoke(value);
}

void TextInput::Update() {
    if (textComponent) {
        // The label holds exactly what was typed (what reads it gets the value) and shows it
        // without reading tags into it.
        textComponent->richText = false;
        textComponent->text = displayText();
    }
    if (placeholderComponent) {
        placeholderComponent->text = placeholder;
        if (Object* o = placeholderComponent->object(); o && o->activeSelf() != value.empty())
            o->SetActive(value.empty());
    }
}

void TextInput::Draw(Renderer& renderer, const DrawArgs& args) {
    const Rect& r = args.rect;
    // The canvas multiplied this widget's state into the tint of any button above it.
    const Color tint = args.tint;
    if (drawBackground)
        renderer.FillRoundedRect(r, cornerRadius * args.scale.y, backgroundColor.Multiplied(tint));
    if (textComponent)
        return;
    TextStyle style;
    style.family = fontFamily;
    style.size = fontSize;
    style.align = TextAlign::Left;
    // What the player typed is shown as typed, tags and all.
    style.richText = false;
    Rect inner{r.x, r.y, std::max(0.0f, r.width - 2 * padding * args.scale.x), r.height};
    bool showPlaceholder = value.empty();
    std::string shown = showPlaceholder ? placeholder : displayText();
    style.color = showPlaceholder ? placeholderColor : textColor;
    // A text longer than the field shows its end, where the typing happens.
    Vec2 size = renderer.MeasureText(shown, style);
    float width = showPlaceholder ? 0 : std::min(size.x * args.scale.x, inner.width - 8);
    if (size.x * args.scale.x > inner.width - 8)
        style.align = TextAlign::Right;
    renderer.PushClip(inner);
    Rect box =
        style.align == TextAlign::Right ? Rect{inner.x - 8, inner.y, inner.width, inner.height} : inner;
    renderer.DrawText(shown, style, box, VerticalAlign::Middle, 0, args.scale, tint);
    if (isFocused() && std::fmod(Time::unscaledTime(), 1.0) < 0.5) {
        float x = inner.Left() + width + 3;
        float h = fontSize * 1.1f * args.scale.y;
        renderer.FillRect({x, r.y, 4 * args.scale.x, h}, textColor.Multiplied(tint));
    }
    renderer.PopClip();
}

void TextInput::RemapReferences(const CloneMap& map) {
    textComponent = map.Map(textComponent);
    placeholderComponent = map.Map(placeholderComponent);
}

} // namespace engine
