/*
 * Stretches the panel over its whole parent, adding no contents.
 */
#include "game/battle/screen/UIActionPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

void UIActionPanel::Build() {
    engine::EnsureRect(object())->fillParent = true;
}
