#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A horizontal value from 0 to 1, set by pressing or dragging along it. Draws its own track, fill
// and round handle in the widget's rectangle.
class Slider : public ComponentBase<Slider, Selectable> {
public:
    Event<float> onValueChanged;
    Color trackColor = Color::Rgb(0x2B3045);
    Color fillColor = Color::Rgb(0x4C9AFF);
    Color handleColor = Color::White();

    float value() const { return current; }
    // Clamped to 0..1; listeners hear of real changes only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    void OnPointerDown(Vec2 position) override { OnDrag(position); }
    void OnDrag(Vec2 position) override;
    bool KeepsDrag() const override { return true; }
    void Draw(Renderer& renderer, const DrawArgs& args) override;

private:
    float current = 0;
};

} // namespace engine
