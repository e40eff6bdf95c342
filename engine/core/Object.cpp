/*
 * Implements the scene tree: ownership, sibling order, active state, transforms and attached
 * components. A parent owns its children through unique_ptr while they point back with a raw
 * parentObject, so both sides must change together; DetachFromParent and AdoptChild do this for
 * moves. RefreshLifecycle follows a change of activity or an adoption, does nothing without a
 * world, and otherwise lets each component of the subtree settle its own state. Transforms are
 * stored locally and combined up the parent chain on request, so there is no cache to invalidate.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Object::Object(std::string name) : objectName(std::move(name)), token(std::make_shared<const char>(0)) {}

Object::~Object() {
    // Children go first, so no component sees its object half torn down from below.
    children.clear();
    components.clear();
}

Object* Object::CreateChild(std::string childName) {
    auto child = std::make_unique<Object>(std::move(childName));
    // Taken before the move, because AdoptChild takes over ownership. The new object has no
    // components yet, so adopting it runs no callbacks.
    Object* raw = child.get();
    AdoptChild(std::move(child), children.size());
    return raw;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parentObject) {
        if (!o->active) {
            return false;
        }
    }
    return true;
}

bool Object::isBeingDestroyed() const {
    for (const Object* o = this; o; o = o->parentObject) {
        if (o->destroyPending) {
            return true;
        }
    }
    return false;
}

void Object::SetActive(bool value) {
    if (active == value) {
        return;
    }
    // Activity is inherited, so an inactive root would make activeInHierarchy false for everything
    // in the world.
    if (owningWorld && this == &owningWorld->root() && !value) {
        LogWarning("Object::SetActive: the world root stays active");
        return;
    }
    active = value;
    // The whole subtree is refreshed, since the effective state of descendants depends on this
    // flag too.
    RefreshLifecycle();
}

Object* Object::GetChild(std::size_t index) const {
    if (index >= children.size()) {
        LogWarning("Object::GetChild: index " + std::to_string(index) + " out of range for '" + objectName +
                   "' with " + std::to_string(children.size()) + " children");
        return nullptr;
    }
    return children[index].get();
}

std::size_t Object::GetSiblingIndex() const {
    if (!parentObject) {
        return 0;
    }
    const auto& siblings = parentObject->children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!parentObject) {
        return;
    }
    Object* p = parentObject;
    // Detaching first means the index counts the remaining siblings: for A, B, C, moving A to
    // index 3 is clamped to 2 and gives B, C, A. Detaching also clears parentObject, hence the
    // assignment at the end. World and ancestors stay the same, so no lifecycle refresh is needed.
    auto self = DetachFromParent();
    p->children.insert(p->children.begin() + static_cast<std::ptrdiff_t>(std::min(index, p->children.size())),
                       std::move(self));
    parentObject = p;
}

void Object::SetAsLastSibling() {
    if (parentObject) {
        SetSiblingIndex(parentObject->children.size());
    }
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = parentObject; o; o = o->parentObject) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

void Object::SetParent(Object* newParent) {
    if (!newParent) {
        if (!owningWorld) {
            LogWarning("Object::SetParent: '" + objectName + "' has no world to fall back on; unchanged");
            return;
        }
        newParent = &owningWorld->root();
    }
    // Must come before anything is detached: an object adopted by its own descendant would form a
    // ring of unique_ptrs cut off from the tree, and walks up the parents would not end.
    if (newParent == this || newParent->IsChildOf(this)) {
        LogWarning("Object::SetParent: '" + objectName + "' cannot become its own descendant; unchanged");
        return;
    }
    if (owningWorld && this == &owningWorld->root()) {
        LogWarning("Object::SetParent: the world root has no parent");
        return;
    }
    if (newParent == parentObject) {
        SetAsLastSibling();
        return;
    }
    std::unique_ptr<Object> self;
    if (parentObject) {
        self = DetachFromParent();
    } else {
        LogWarning("Object::SetParent: '" + objectName +
                   "' is a detached object owned elsewhere; use Instantiate to place a copy");
        return;
    }
    newParent->AdoptChild(std::move(self), newParent->children.size());
}

// Requires a parent and does not check for one. The unique_ptr is moved out before the erase,
// which would otherwise destroy this object, and the caller must keep the result for the same
// reason. owningWorld is left as it was until AdoptChild sets it.
std::unique_ptr<Object> Object::DetachFromParent() {
    auto& siblings = parentObject->children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parentObject = nullptr;
    return self;
}

void Object::AdoptChild(std::unique_ptr<Object> child, std::size_t index) {
    Object* raw = child.get();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())),
                    std::move(child));
    raw->parentObject = this;
    // The world goes in before the refresh, which returns at once without one. Under a detached
    // parent owningWorld becomes null, so the moved subtree gets no refresh.
    raw->SetWorldRecursive(owningWorld);
    raw->RefreshLifecycle();
}

void Object::SetWorldRecursive(World* w) {
    owningWorld = w;
    for (auto& c : children) {
        c->SetWorldRecursive(w);
    }
}

Affine2D Object::WorldMatrix() const {
    if (!parentObject || (owningWorld && parentObject == &owningWorld->root())) {
        return LocalMatrix();
    }
    return parentObject->WorldMatrix() * LocalMatrix();
}

Vec3 Object::position() const {
    Vec3 p = WorldMatrix().Apply({0.0f, 0.0f, 0.0f});
    // Depth is summed apart from the 2D map, leaving out the topmost object: local z 2 under a
    // root child at z 3 gives 5.
    float z = 0.0f;
    for (const Object* o = this; o && o->parentObject; o = o->parentObject) {
        z += o->localPos.z;
    }
    p.z = z;
    return p;
}

void Object::SetPosition(const Vec3& worldPosition) {
    Affine2D parentMap;
    if (parentObject && !(owningWorld && parentObject == &owningWorld->root())) {
        parentMap = parentObject->WorldMatrix();
    }
    Vec3 local = parentMap.Inverse().Apply(worldPosition);
    // Undoes the sum in position(): a world z of 7 under a parent at 3 gives a local z of 4.
    local.z = worldPosition.z - (parentObject ? parentObject->position().z : 0.0f);
    localPos = local;
}

Component* Object::GetComponentAt(std::size_t index) const {
    return index < components.size() ? components[index].get() : nullptr;
}

Component* Object::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) {
        return nullptr;
    }
    Component* raw = component.get();
    // Set before the refresh, so the component can already reach its object when its callbacks
    // run.
    raw->owner = this;
    components.push_back(std::move(component));
    raw->RefreshLifecycle();
    return raw;
}

void Object::RefreshLifecycle() {
    if (!owningWorld) {
        return;
    }
    // Snapshot first: callbacks may add objects or components, which take care of themselves.
    std::vector<Component*> all;
    // Inactive subtrees are included, because their components are the ones that may need
    // disabling.
    VisitSubtree(true, [&](const Object& o) {
        for (const auto& c : o.components) {
            all.push_back(c.get());
        }
    });
    // If a callback frees a component further down the snapshot, its Ref answers nullptr and the
    // loop skips it, where a raw pointer would dangle.
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& r : refs) {
        if (Component* c = r.get()) {
            c->RefreshLifecycle();
        }
    }
}

} // namespace engine
