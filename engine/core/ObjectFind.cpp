/*
 * Looks objects up by slash-separated names in two ways. Object::Find walks down from a starting
 * object one name at a time, while World::FindAllByPathOrTail visits the tree and keeps objects
 * whose path ends in the given names. World::Find and World::FindUnique build on these two.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B/" finds the same object as "A/B".
        if (part.empty()) {
            continue;
        }
        // The first child with the name wins and there is no backtracking: if only the second of
        // two children named A holds B, "A/B" finds nothing.
        const Object* next = nullptr;
        for (const auto& c : current->children) {
            if (c->objectName == part) {
                next = c.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Object*>(current);
}

std::string Object::Path() const {
    std::vector<const Object*> chain;
    for (const Object* o = this; o && o->parentObject; o = o->parentObject) {
        chain.push_back(o);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->objectName;
    }
    return path;
}

Object* World::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    return rootObject->Find(path);
}

std::vector<Object*> World::FindAllByPathOrTail(std::string_view path, bool activeOnly) const {
    std::vector<Object*> found;
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    if (path.empty()) {
        return found;
    }
    // Compare the name chain upwards instead of building every object's full path.
    auto matches = [&](const Object& o) {
        std::string_view rest = path;
        const Object* cur = &o;
        while (true) {
            const auto slash = rest.rfind('/');
            const std::string_view last = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
            // For "Modal/BtnPause" the object must be named BtnPause and its parent Modal. The
            // root has no parent and its name belongs to no path, so a chain that reaches it
            // fails.
            if (!cur || !cur->parent() || cur->name() != last) {
                return false;
            }
            if (slash == std::string_view::npos) {
                return true;
            }
            rest = rest.substr(0, slash);
            cur = cur->parent();
        }
    };
    rootObject->VisitSubtree(!activeOnly, [&](const Object& o) {
        if (&o != rootObject.get() && matches(o)) {
            found.push_back(const_cast<Object*>(&o));
        }
    });
    return found;
}

Object* World::FindUnique(std::string_view path, bool activeOnly) const {
    auto found = FindAllByPathOrTail(path, activeOnly);
    // nullptr stands for no match as well as for several.
    return found.size() == 1 ? found.front() : nullptr;
}

} // namespace engine
