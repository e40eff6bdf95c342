#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class World;

// A scene object: a name, an active flag, a parent, owned children in sibling order (later
// siblings draw on top), a local transform and owned components. Objects under a World's root
// get the component lifecycle (Awake, OnEnable, Start, Update, OnDisable, OnDestroy); a detached
// object is a template for Instantiate and gets none. Main thread only.
//
// Objects are freed only at the end of a frame (engine::Destroy), so a pointer taken during a
// frame stays valid until that frame ends; keep a Ref<Object> for anything longer.
class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A new active child, placed last among its siblings.
    Object* CreateChild(std::string childName);

    const std::string& name() const { return objectName; }
    void SetName(std::string newName) { objectName = std::move(newName); }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    // Runs OnEnable / OnDisable on the components whose effective state changes.
    void SetActive(bool value);

    Object* parent() const { return parentObject; }
    std::size_t childCount() const { return children.size(); }
    // nullptr (and a warning) for an index out of range.
    Object* GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves this object (and ownership of it) under newParent as its last child, keeping the
    // local transform. nullptr means the world root. Refuses cycles and the root itself.
    void SetParent(Object* newParent);
    bool IsChildOf(const Object* ancestor) const;

    const Vec3& localPosition() const { return localPos; }
    void SetLocalPosition(const Vec3& p) { localPos = p; }
    const Vec3& localScale() const { return localScl; }
    void SetLocalScale(const Vec3& s) { localScl = s; }
    // Degrees about z, counter-clockwise.
    float localRotation() const { return localRot; }
    void SetLocalRotation(float degrees) { localRot = degrees; }
    Affine2D LocalMatrix() const { return Affine2D::FromTransform(localPos, localScl, localRot); }
    // Local-to-root map (the world root's own transform is ignored).
    Affine2D WorldMatrix() const;
    Vec3 position() const;
    void SetPosition(const Vec3& worldPosition);

    // Child names separated by "/", relative to this object ("Modal/BtnPause"); the first match
    // at each step, active or not. An empty path answers this object.
    Object* Find(std::string_view path) const;
    // Names from the root's child down to this object, "/"-joined ("" for the root).
    std::string Path() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const Object& o) {
            auto more = o.GetComponents<T>();
            found.insert(found.end(), more.begin(), more.end());
        });
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    std::size_t componentCount() const { return components.size(); }
    Component* GetComponentAt(std::size_t index) const;
    Component* AttachComponent(std::unique_ptr<Component> component);

    // The world this object lives in; nullptr for a detached template.
    World* world() const { return owningWorld; }
    // True once Destroy was called on this object or an ancestor.
    bool isBeingDestroyed() const;
    // Kept when the scene is unloaded (World::UnloadScene); only meaningful on root children.
    bool dontDestroyOnLoad() const { return keepOnLoad; }
    void SetDontDestroyOnLoad(bool keep) { keepOnLoad = keep; }

    const LifeToken& lifeToken() const { return token; }

    // Calls fn(object) for this object and its descendants, depth first in sibling order,
    // skipping inactive subtrees unless includeInactive.
    template <class F>
    void VisitSubtree(bool includeInactive, F&& fn) const {
        if (!includeInactive && !active) {
            return;
        }
        fn(*this);
        for (const auto& child : children) {
            child->VisitSubtree(includeInactive, fn);
        }
    }

private:
    friend class World;
    friend class ObjectCloner;
    friend Object* Instantiate(const Object& tmpl, Object* parent);

    std::unique_ptr<Object> DetachFromParent();
    void AdoptChild(std::unique_ptr<Object> child, std::size_t index);
    void SetWorldRecursive(World* w);
    // Brings every component of the subtree to the state its flags ask for.
    void RefreshLifecycle();

    std::string objectName;
    bool active = true;
    bool destroyPending = false;
    bool keepOnLoad = false;
    Object* parentObject = nullptr;
    World* owningWorld = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPos{};
    Vec3 localScl = Vec3::One();
    float localRot = 0.0f;
    LifeToken token;
};

} // namespace engine
