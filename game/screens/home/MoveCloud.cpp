/*
 * Moves a cloud by a share of its remaining way per frame, so it slows down as it goes.
 */
#include "game/screens/home/MoveCloud.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

void MoveCloud::Update() {
    engine::Vec3 position = object()->localPosition();
    const float step = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    position.x += (TARGET_X - position.x) * step;
    object()->SetLocalPosition(position);
    // The limit lies short of the target because easing only creeps towards 800. From -400 at
    // speed 0.05, the remaining way shrinks from 1200 to 200 in about 36 seconds.
    if (position.x >= GONE_X) {
        engine::Destroy(object());
    }
}
