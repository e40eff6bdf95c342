#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class Object;
class CloneMap;
class Routine;
class RoutineHandle;

// Behaviour attached to an Object. The lifecycle, for objects under a World's root:
// Awake once when first active in the hierarchy; OnEnable / OnDisable whenever "active in the
// hierarchy and enabled" changes; Start once before the first Update; Update every frame while
// enabled; OnDestroy when destroyed (after OnDisable), if Awake ran.
//
// Instantiate copies components through Clone. Derive from ComponentBase<T> to get a Clone made
// by T's copy constructor; override RemapReferences to point copied Object/Component pointers at
// the copies inside the new subtree.
class Component {
public:
    Component();
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // nullptr when the component cannot be copied; Instantiate then leaves it out (logged).
    virtual std::unique_ptr<Component> Clone() const;
    virtual void RemapReferences(const CloneMap& map) {}

    Object* object() const { return owner; }
    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return lifecycleEnabled; }
    bool isBeingDestroyed() const;

    template <class T>
    T* GetComponent() const;

    // Routines belong to their component: they stop when it is destroyed or its object leaves
    // the active hierarchy. Starting one on an inactive component logs and answers an empty
    // handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    const LifeToken& lifeToken() const { return token; }

private:
    friend class Object;
    friend class World;

    // Applies Awake / OnEnable / OnDisable as the owner's state now asks.
    void RefreshLifecycle();

    Object* owner = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool lifecycleEnabled = false;
    bool destroyPending = false;
    LifeToken token;
};

template <class Derived, class Base = Component>
class ComponentBase : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}
} // namespace engine
