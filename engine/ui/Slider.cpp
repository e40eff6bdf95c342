#include "engine/ui/Slider.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float v) {
    float clamped = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    if (clamped == current)
        return;
    current = clamped;
    onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float v) {
    current = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void Slider::OnDrag(Vec2 position) {
    if (!IsInteractable() || !object())
        return;
    // Where the slider stands now, not where it was last drawn: frames need not be drawn.
    Rect r = Canvas::WorldRect(*object());
    if (r.width <= 0)
        return;
    float handle = r.height;
    float usable = std::max(1.0f, r.width - handle);
    SetValue((position.x - (r.Left() + handle / 2)) / usable);
}

void Slider::Draw(Renderer& renderer, const DrawArgs& args) {
    const Rect& r = args.rect;
    // The canvas multiplied this widget's state into the tint of any button above it.
    const Color tint = args.tint;
    float trackHeight = r.height * 0.35f;
    Rect track{r.x, r.y, r.width, trackHeight};
    renderer.FillRoundedRect(track, trackHeight / 2, trackColor.Multiplied(tint));
    float handle = r.height;
    float cx = r.Left() + handle / 2 + (r.width - handle) * current;
    Rect fill = Rect::FromEdges(r.Left(), track.Bottom(), cx, track.Top());
    renderer.FillRoundedRect(fill, trackHeight / 2, fillColor.Multiplied(tint));
    renderer.FillRoundedRect({cx, r.y, handle, handle}, handle / 2, handleColor.Multiplied(tint));
}

} // namespace engine
