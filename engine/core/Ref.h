#pragma once

#include <memory>

namespace engine {

// Every Object and Component carries one of these; it dies with its owner, so a Ref can tell
// a freed object from a live one without keeping it alive.
using LifeToken = std::shared_ptr<const char>;

// A non-owning reference that answers nullptr once its Object or Component has been freed
// (that is, after the end of the frame in which it was destroyed). For jobs, tweens and
// callbacks that may outlive what they point at.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr(target) {
        if (target) {
            alive = target->lifeToken();
        }
    }

    T* get() const { return alive.expired() ? nullptr : ptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr = nullptr;
    std::weak_ptr<const char> alive;
};

} // namespace engine
