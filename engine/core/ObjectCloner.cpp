/*
 * Copies an object tree in two passes. CopyTree recursively duplicates objects and components and
 * records each source and copy pair in map; Clone then has every copied component remap its
 * references. The second pass must wait for the first, as a component may refer to an object that
 * is copied later than itself.
 */
#include "engine/core/ObjectCloner.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <typeinfo>

namespace engine {

std::unique_ptr<Object> ObjectCloner::Clone(const Object& tmpl) {
    auto copy = CopyTree(tmpl);
    for (Component* c : copies) {
        c->RemapReferences(map);
    }
    return copy;
}

std::unique_ptr<Object> ObjectCloner::CopyTree(const Object& source) {
    auto copy = std::make_unique<Object>(source.objectName);
    map.Add(&source, copy.get());
    copy->active = source.active;
    copy->localPos = source.localPos;
    copy->localScl = source.localScl;
    copy->localRot = source.localRot;
    for (const auto& c : source.components) {
        auto cloned = c->Clone();
        if (!cloned) {
            LogWarning(std::string("Instantiate: component ") + typeid(*c).name() + " of '" + source.objectName +
                       "' has no Clone; the copy goes without it");
            continue;
        }
        map.Add(c.get(), cloned.get());
        copies.push_back(cloned.get());
        // Attached while the copy is detached, so no lifecycle runs yet.
        copy->AttachComponent(std::move(cloned));
    }
    for (const auto& child : source.children) {
        auto childCopy = CopyTree(*child);
        Object* raw = childCopy.get();
        // Linked by hand instead of through AdoptChild: the copy is detached, so there is no world
        // to pass down and no lifecycle to refresh.
        copy->children.push_back(std::move(childCopy));
        raw->parentObject = copy.get();
    }
    return copy;
}

} // namespace engine
