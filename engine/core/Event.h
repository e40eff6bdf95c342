#pragma once

#include "engine/core/Listener.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast callback list. Invoke calls the listeners present when it starts, in the order
// they were added; a listener removed meanwhile (by itself or another) is skipped, one added
// meanwhile waits for the next Invoke. Copying an Event gives an empty one: listeners capture
// their target, so a copied widget must not call its template's handlers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) {
        RemoveAllListeners();
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { RemoveAllListeners(); }

    Listener AddListener(Handler handler) {
        if (!handler) {
            return {};
        }
        auto slot = std::make_shared<Slot>(Slot{detail::NextListenerId(), std::move(handler), true});
        slots.push_back(slot);
        return Listener{slot->id};
    }

    // Answers whether the token named a listener of this event.
    bool RemoveListener(Listener listener) {
        auto it = std::find_if(slots.begin(), slots.end(),
                               [&](const std::shared_ptr<Slot>& s) { return s->id == listener.id; });
        if (it == slots.end()) {
            return false;
        }
        (*it)->live = false;
        slots.erase(it);
        return true;
    }

    void RemoveAllListeners() {
        for (auto& s : slots) {
            s->live = false;
        }
        slots.clear();
    }

    std::size_t listenerCount() const { return slots.size(); }

    void Invoke(Args... args) const {
        // The snapshot keeps every slot alive even if a listener frees this event's owner.
        const std::vector<std::shared_ptr<Slot>> snapshot = slots;
        for (const auto& s : snapshot) {
            if (s->live) {
                s->handler(args...);
            }
        }
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace engine
