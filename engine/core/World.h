#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Dispatcher;
class RoutineScheduler;
class TweenManager;
class Component;

// Owns the object tree and everything that is driven once per frame. One World exists at a
// time (the newest one is Current); engine::Destroy, Instantiate and the routine and tween
// helpers act on it. Creating a World resets Time.
//
// A front end calls Step(dt) once per frame, or the hooks one by one in this order:
//   BeginFrame(dt)      advance Time
//   RunJobs()           jobs posted by other threads (HTTP answers, ads notifications)
//   UpdateComponents()  Start (first time) then Update, depth first in sibling order
//   ResumeRoutines()    routines whose wait is over, in start order
//   AdvanceTweens()     tweens, in game time
//   EndFrame()          deferred destroys (OnDisable, OnDestroy, then free)
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // The root never appears in paths and cannot be destroyed or deactivated.
    Object& root() { return *rootObject; }
    // A new active object, last child of parent (the root when parent is nullptr).
    Object* CreateObject(std::string name, Object* parent = nullptr);

    void Step(float unscaledDeltaSeconds);
    void BeginFrame(float unscaledDeltaSeconds);
    void RunJobs();
    void UpdateComponents();
    void ResumeRoutines();
    void AdvanceTweens();
    void EndFrame();

    Dispatcher& dispatcher() { return *jobs; }
    // For workers that must be able to post after (or while) the world goes away.
    std::shared_ptr<Dispatcher> sharedDispatcher() { return jobs; }
    RoutineScheduler& routines() { return *scheduler; }
    TweenManager& tweens() { return *tweenManager; }

    // A full path from the root ("GamePanel/Modal/BtnPause"), active or not.
    Object* Find(std::string_view path) const;
    // Every object whose full path equals path or ends with "/" + path; only objects active in
    // the hierarchy when activeOnly. The script runner uses this for "UILoginPanel/btnX" or "btnX".
    std::vector<Object*> FindAllByPathOrTail(std::string_view path, bool activeOnly = true) const;
    // The one match of FindAllByPathOrTail, or nullptr when there is none or more than one.
    Object* FindUnique(std::string_view path, bool activeOnly = true) const;

    template <class T>
    std::vector<T*> FindComponentsOfType(bool includeInactive = false) const {
        return rootObject->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    T* FindComponentOfType(bool includeInactive = false) const {
        return rootObject->GetComponentInChildren<T>(includeInactive);
    }

    // Destroys every root child not marked DontDestroyOnLoad (deferred like Destroy).
    void UnloadScene();

    void Destroy(Object* object);
    void Destroy(Component* component);
    // Applies pending destroys now; EndFrame does this. Not for use inside lifecycle callbacks.
    void FlushDestroys();
    std::size_t pendingDestroyCount() const { return destroyQueue.size() + componentQueue.size(); }

private:
    void DestroyNow(Object* object);
    void DestroyComponentNow(Component* component);

    std::unique_ptr<Object> rootObject;
    std::shared_ptr<Dispatcher> jobs;
    std::unique_ptr<RoutineScheduler> scheduler;
    std::unique_ptr<TweenManager> tweenManager;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Ref<Component>> componentQueue;
    World* previous = nullptr;
};

// Deep copy of tmpl (components via Clone, children, flags, transform) as the last child of
// parent (the world root when nullptr). Lifecycle runs on the copy as soon as it is in place.
Object* Instantiate(const Object& tmpl, Object* parent = nullptr);
// Deferred to the end of the frame; safe inside the object's own callbacks. nullptr is ignored.
void Destroy(Object* object);
void Destroy(Component* component);

} // namespace engine
