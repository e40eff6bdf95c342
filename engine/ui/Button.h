#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Clicks when pressed and released over the same button while it is interactable and enabled.
// Its look comes from the graphics on its object (usually an Image), tinted by its state.
class Button : public ComponentBase<Button, Selectable> {
public:
    Event<> onClick;

    void OnPointerUp(Vec2 position, bool over) override;
};

} // namespace engine
