/*
 * Builds the object tree with its job queue, routine scheduler and tween manager, and drives them
 * in a fixed order each frame. Destruction has two stages: Destroy marks and queues, and
 * FlushDestroys later runs the callbacks and frees the memory. Because EndFrame flushes last,
 * something destroyed during Update, a routine or a tween callback still exists for the rest of
 * that frame. The queues and the update pass hold Refs and check them before use, since earlier
 * work may have freed the target.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectCloner.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
} // namespace

World::World()
    : rootObject(std::make_unique<Object>("")), jobs(std::make_shared<Dispatcher>()),
      scheduler(std::make_unique<RoutineScheduler>()), tweenManager(std::make_unique<TweenManager>()),
      previous(currentWorld) {
    rootObject->owningWorld = this;
    currentWorld = this;
    // The clock is static, so this also drops the time scale and frame pacing set before this
    // World was created.
    Time::Reset();
}

World::~World() {
    // Everything still alive gets its OnDisable / OnDestroy, as at application exit.
    for (std::size_t i = 0; i < rootObject->childCount(); ++i) {
        Destroy(rootObject->GetChild(i));
    }
    for (std::size_t i = 0; i < rootObject->components.size(); ++i) {
        Destroy(rootObject->components[i].get());
    }
    FlushDestroys();
    // The flush stopped routines owned by the destroyed components; this ends the rest, such as
    // those started without an owner.
    scheduler->StopEverything();
    jobs->Close();
    // Members are destroyed in reverse order of declaration, which would free the tree after the
    // scheduler and tween manager. Resetting it here frees it while both still exist and this
    // World can still be Current.
    rootObject.reset();
    if (currentWorld == this) {
        currentWorld = previous;
    }
}

World* World::Current() { return currentWorld; }

Object* World::CreateObject(std::string name, Object* parent) {
    // A parent from another world or a detached tree is replaced by the root, so the new object
    // always lands in this world.
    if (parent && parent->world() != this) {
        LogWarning("World::CreateObject: parent '" + parent->name() + "' is not in this world; using the root");
        parent = nullptr;
    }
    return (parent ? parent : rootObject.get())->CreateChild(std::move(name));
}

void World::Step(float unscaledDeltaSeconds) {
    BeginFrame(unscaledDeltaSeconds);
    RunJobs();
    UpdateComponents();
    ResumeRoutines();
    AdvanceTweens();
    EndFrame();
}

void World::BeginFrame(float unscaledDeltaSeconds) { Time::Advance(unscaledDeltaSeconds); }

void World::RunJobs() { jobs->RunJobs(); }

void World::UpdateComponents() {
    // Collected before any Start or Update runs, because those may change the tree being walked.
    // Components added during the pass wait for the next frame.
    std::vector<Ref<Component>> live;
    rootObject->VisitSubtree(false, [&](const Object& o) {
        for (const auto& c : o.components) {
            if (c->lifecycleEnabled) {
                live.emplace_back(c.get());
            }
        }
    });
    for (auto& ref : live) {
        Component* c = ref.get();
        // An earlier Update may have disabled, deactivated or destroyed this one.
        if (!c || !c->lifecycleEnabled || c->isBeingDestroyed()) {
            continue;
        }
        if (!c->started) {
            // Set before the call, so a Start that disables its own component is not repeated by
            // this loop when the component is enabled again with the flag still set.
            c->started = true;
            c->Start();
            if (!c->lifecycleEnabled || c->isBeingDestroyed()) {
                continue;
            }
        }
        c->Update();
    }
}

void World::ResumeRoutines() { scheduler->ResumeAll(); }

void World::AdvanceTweens() { tweenManager->Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

void World::EndFrame() { FlushDestroys(); }

// Looks at the root's direct children only; the flag on a deeper object does not save it from its
// parent's destruction.
void World::UnloadScene() {
    for (std::size_t i = 0; i < rootObject->childCount(); ++i) {
        Object* child = rootObject->GetChild(i);
        if (!child->dontDestroyOnLoad()) {
            Destroy(child);
        }
    }
}

void World::Destroy(Object* object) {
    if (!object || object->destroyPending) {
        return;
    }
    if (object == rootObject.get()) {
        LogWarning("Destroy: the world root cannot be destroyed");
        return;
    }
    if (object->world() != this) {
        LogWarning("Destroy: '" + object->name() + "' is not in this world (a detached template is freed by "
                   "its owner)");
        return;
    }
    // The mark makes a second Destroy of the same object a no-op, so it is queued once.
    object->destroyPending = true;
    destroyQueue.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending) {
        return;
    }
    if (!component->object() || component->object()->world() != this) {
        LogWarning("Destroy: component is not on an object in this world");
        return;
    }
    component->destroyPending = true;
    componentQueue.emplace_back(component);
}

void World::FlushDestroys() {
    // Callbacks may destroy more; keep going until nothing is queued.
    while (!destroyQueue.empty() || !componentQueue.empty()) {
        // The batch is moved out first, so callbacks that call Destroy add to the member queue and
        // not to the vector being looped over. If a parent and its child are both queued and the
        // parent goes first, the child's Ref is empty by its turn and is skipped.
        auto objects = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& ref : objects) {
            if (Object* o = ref.get()) {
                DestroyNow(o);
            }
        }
        auto comps = std::move(componentQueue);
        componentQueue.clear();
        for (auto& ref : comps) {
            if (Component* c = ref.get()) {
                DestroyComponentNow(c);
            }
        }
    }
}

void World::DestroyNow(Object* object) {
    std::vector<Object*> subtree;
    object->VisitSubtree(true, [&](const Object& o) { subtree.push_back(const_cast<Object*>(&o)); });
    std::vector<Ref<Component>> comps;
    for (Object* o : subtree) {
        for (const auto& c : o->components) {
            comps.emplace_back(c.get());
        }
    }
    // Nothing is freed until every callback of the subtree has run.
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (c && c->lifecycleEnabled) {
            // Cleared before the call so that OnDisable cannot run twice. The whole subtree gets
            // OnDisable before the first OnDestroy.
            c->lifecycleEnabled = false;
            c->OnDisable();
        }
    }
    for (auto& ref : comps) {
        if (Component* c = ref.get()) {
            // Comes after OnDisable, so routines started there are stopped too, and applies even
            // to a component that never awoke.
            scheduler->StopAll(c);
            if (c->awoken) {
                c->awoken = false;
                c->OnDestroy();
            }
        }
    }
    // Kill without complete runs no callbacks. Placed after OnDestroy, it also catches tweens
    // started there.
    for (Object* o : subtree) {
        tweenManager->Kill(o);
    }
    if (object->parent()) {
        // Detaching hands over ownership, and the reset frees the object together with its
        // children.
        auto owned = object->DetachFromParent();
        owned.reset();
    }
}

void World::DestroyComponentNow(Component* component) {
    if (component->lifecycleEnabled) {
        component->lifecycleEnabled = false;
        component->OnDisable();
    }
    scheduler->StopAll(component);
    if (component->awoken) {
        component->awoken = false;
        component->OnDestroy();
    }
    Object* owner = component->owner;
    // Erasing the owning pointer frees the component, so it must not be touched afterwards. Tweens
    // are left alone because they belong to the object, which lives on.
    std::erase_if(owner->components, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

Object* Instantiate(const Object& tmpl, Object* parent) {
    World* w = World::Current();
    if (!parent) {
        if (!w) {
            LogWarning("Instantiate: no parent and no World; nothing is created");
            return nullptr;
        }
        parent = &w->root();
    }
    ObjectCloner cloner;
    // The copy is complete before it is attached, so tmpl itself may be the parent without the
    // copy containing itself.
    auto copy = cloner.Clone(tmpl);
    Object* raw = copy.get();
    parent->AdoptChild(std::move(copy), parent->childCount());
    return raw;
}

// Uses the world the object is in, which need not be the Current one.
void Destroy(Object* object) {
    if (!object) {
        return;
    }
    if (World* w = object->world()) {
        w->Destroy(object);
    } else {
        LogWarning("Destroy: '" + object->name() + "' is a detached template; its owner frees it");
    }
}

void Destroy(Component* component) {
    if (!component) {
        return;
    }
    World* w = component->object() ? component->object()->world() : nullptr;
    if (w) {
        w->Destroy(component);
    } else {
        LogWarning("Destroy: component is not on an object in a world");
    }
}

} // namespace engine
