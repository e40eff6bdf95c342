/*
 * Resets the vertical scroll position on enabling and keeps the horizontal one.
 */
#include "game/screens/home/ForceScroll.h"

#include "engine/ui/ScrollView.h"

void ForceScroll::OnEnable() {
    if (scrollview != nullptr) {
        scrollview->SetNormalizedPosition({scrollview->normalizedPosition().x, 1.0f});
    }
}
