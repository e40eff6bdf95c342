/*
 * Holds one requested offset until an update in a later frame, then moves the view by the
 * difference from where it stands; a newer request replaces the waiting one.
 */
#include "game/screens/levelselection/PendingScroll.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"

void PendingScroll::ScrollTo(float offsetY) {
    pending = true;
    target = offsetY;
    askedInFrame = engine::Time::frameCount();
}

void PendingScroll::Update() {
    if (!pending || engine::Time::frameCount() <= askedInFrame) {
        return;
    }
    pending = false;
    if (auto* scroll = GetComponent<engine::ScrollView>()) {
        scroll->ScrollBy({0, target - scroll->offset().y});
    }
}
