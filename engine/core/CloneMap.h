#pragma once

#include <unordered_map>

namespace engine {

class Object;
class Component;

// What Instantiate copied: original -> copy for every object and component of the subtree.
// Pointers to things outside the copied subtree map to themselves, like references to shared
// scene objects in a template.
class CloneMap {
public:
    void Add(const void* original, void* copy) { map[original] = copy; }

    template <class T>
    T* Map(T* original) const {
        if (!original) {
            return nullptr;
        }
        auto it = map.find(static_cast<const void*>(original));
        return it == map.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map;
};

} // namespace engine
