/*
 * Adds up frame time and destroys the object at the limit.
 */
#include "game/board/view/TimedRemoval.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void TimedRemoval::Update() {
    elapsed += engine::Time::deltaTime();
    if (elapsed >= seconds) {
        engine::Destroy(object());
    }
}
