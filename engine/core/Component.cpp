/*
 * Turns changes in the owner's state and the enabled flag into lifecycle hooks, and passes
 * routines to the world's scheduler. RefreshLifecycle compares the state now wanted with what has
 * already been announced and calls a hook only where they differ, so repeating it without a change
 * calls none.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

#include <typeinfo>

namespace engine {

// Every component gets its own token, copies included, so a copy's lifetime is separate from the
// original's.
Component::Component() : token(std::make_shared<const char>(0)) {}

// A copy starts a life of its own: no owner, no lifecycle yet, only the enabled flag carries over.
Component::Component(const Component& other)
    : enabledFlag(other.enabledFlag), token(std::make_shared<const char>(0)) {}

Component::~Component() = default;

std::unique_ptr<Component> Component::Clone() const { return nullptr; }

bool Component::isBeingDestroyed() const { return destroyPending || (owner && owner->isBeingDestroyed()); }

void Component::SetEnabled(bool value) {
    if (enabledFlag == value) {
        return;
    }
    enabledFlag = value;
    RefreshLifecycle();
}

void Component::RefreshLifecycle() {
    World* w = owner ? owner->world() : nullptr;
    const bool live = w && owner->activeInHierarchy() && !isBeingDestroyed();
    if (live && !awoken) {
        // Set before the hook, so a refresh caused inside Awake does not run it a second time. The
        // enable and disable steps below do the same.
        awoken = true;
        Awake();
    }
    // Awake may have changed the flags, so look again.
    const bool wantEnabled = w && owner->activeInHierarchy() && !isBeingDestroyed() && enabledFlag;
    if (wantEnabled && !lifecycleEnabled) {
        lifecycleEnabled = true;
        OnEnable();
    } else if (!wantEnabled && lifecycleEnabled) {
        lifecycleEnabled = false;
        OnDisable();
    }
    // Disabling the component alone leaves its routines running; they stop when the object is
    // inactive or destruction has begun.
    if (w && !(owner->activeInHierarchy() && !isBeingDestroyed())) {
        w->routines().StopAll(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    World* w = owner ? owner->world() : nullptr;
    if (!w) {
        LogWarning(std::string("StartRoutine: component ") + typeid(*this).name() +
                   " is not on an object in the world; the routine does not run");
        return {};
    }
    return w->routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (World* w = owner ? owner->world() : nullptr) {
        w->routines().Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (World* w = owner ? owner->world() : nullptr) {
        w->routines().StopAll(this);
    }
}

} // namespace engine
