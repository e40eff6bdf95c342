#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Clicks when pressed and released over the same button while it is interactable and enabled.
// Its look comes from the graphics on its object and the objects under it (usually an Image with
// a caption), all tinted by its state.
class Button : public ComponentBase<Button, Selectable> {
public:
    Event<> onClick;

    void OnPointerUp(Vec2 position, bool over) override;
};

} // namespace engine
