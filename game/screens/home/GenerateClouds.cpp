/*
 * Spawns clouds through a routine that starts its own successor after each cloud, so at most one
 * is waiting at a time.
 */
#include "game/screens/home/GenerateClouds.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/screens/home/MoveCloud.h"

void GenerateClouds::OnEnable() {
    StopAllRoutines();
    StartRoutine(CreateCloud(1));
}

void GenerateClouds::OnDisable() {
    for (std::size_t i = 0; i < object()->childCount(); ++i) {
        engine::Object* child = object()->GetChild(i);
        // Looks at direct children only, so templates kept deeper down survive the clearing.
        if (child->GetComponent<MoveCloud>() != nullptr) {
            engine::Destroy(child);
        }
    }
}

engine::Routine GenerateClouds::CreateCloud(int seconds) {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    // Returning here, or on a null template, starts no successor and so ends the chain.
    if (clouds.empty()) {
        co_return;
    }
    const int count = static_cast<int>(clouds.size());
    const engine::Object* drawn = clouds[static_cast<std::size_t>(engine::Random::Range(0, count))];
    if (drawn == nullptr) {
        co_return;
    }
    engine::Object* cloud = engine::Instantiate(*drawn, object());
    cloud->SetLocalScale(engine::Vec3::One());
    cloud->SetLocalPosition({START_X, engine::Random::Range(MIN_Y, MAX_Y), engine::Random::Range(0.0f, 2.0f)});
    cloud->SetActive(true);
    if (auto* mover = cloud->GetComponent<MoveCloud>()) {
        mover->speed = engine::Random::Range(0.01f, 0.1f);
    }
    // The wait is drawn from the template count too: three templates give 0, 1 or 2 seconds, the
    // upper end being left out as for the index.
    StartRoutine(CreateCloud(engine::Random::Range(0, count)));
}
