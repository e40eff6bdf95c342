#pragma once
// The convention every long-lived service follows: at most one instance per process, found or
// created on first use, kept across scene loads, and unreachable once the program is quitting.
//
//   class TextManager : public Singleton<TextManager> { ... };
//   TextManager::Instance()  // nullptr while quitting
//
// A service exposes each operation twice: the instance operation (`Initialize`) and a static
// forwarder with the suffix Main (`InitializeMain`) that calls it through Instance() and does
// nothing (answering false, 0, none or "") when there is no instance. Callers use the Main forms.

#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace SingletonDetail {
// The class name without its namespaces, the name the service's object is given.
inline std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace SingletonDetail

template <class T> class Singleton : public engine::Component {
public:
    // The instance, or nullptr once the instance has been destroyed in the running world
    // (the program is quitting) or when no world exists.
    static T* Instance() {
        engine::World* world = engine::World::Current();
        if (world == nullptr || IsQuitting(*world)) {
            return nullptr;
        }
        if (T* cached = s_Instance.get(); cached != nullptr && !cached->isBeingDestroyed()) {
            return cached;
        }
        T* found = world->FindComponentOfType<T>();
        if (found == nullptr) {
            engine::Object* holder = world->CreateObject(SingletonDetail::ShortTypeName(typeid(T)));
            holder->SetDontDestroyOnLoad(true);
            found = holder->AddComponent<T>();
        }
        s_Instance = engine::Ref<T>(found);
        return found;
    }

    static bool IsQuitting() {
        engine::World* world = engine::World::Current();
        return world == nullptr || IsQuitting(*world);
    }

    void OnDestroy() override {
        // Only the world's end destroys a service, so from here on it is gone for good. The flag
        // remembers which world it belongs to: a later world (a test's next case) starts afresh.
        if (object() != nullptr && object()->world() != nullptr) {
            s_QuittingWorld = object()->world()->root().lifeToken();
        }
    }

private:
    static bool IsQuitting(engine::World& world) {
        const auto quitting = s_QuittingWorld.lock();
        return quitting != nullptr && quitting == world.root().lifeToken();
    }

    static inline engine::Ref<T> s_Instance;
    static inline std::weak_ptr<const char> s_QuittingWorld;
};
