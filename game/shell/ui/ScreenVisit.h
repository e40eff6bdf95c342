#pragma once
// One opening of a screen, from its controller's Init to its Dispose. Answers from the backend,
// timers and ads callbacks may arrive after the player has left the screen (or left and come
// back): a callback wrapped with Guard runs only if the visit it was made in is still the open
// one, and is dropped otherwise, so a late answer never touches a screen that moved on.
//
//   visit.Begin();                                            // Init
//   backend->Call(..., visit.Guard([this](const Result& r) { Show(r); }));
//   visit.End();                                              // Dispose: the answer above is dropped
//
// The guard holds the visit's shared state, not the owner: a callback that outlives its
// controller is dropped too (the destructor ends the visit).

#include <cstdint>
#include <memory>
#include <utility>

class ScreenVisit {
    struct State {
        std::uint64_t generation = 0;
        bool open = false;
    };

public:
    ScreenVisit() = default;
    ScreenVisit(const ScreenVisit&) = delete;
    ScreenVisit& operator=(const ScreenVisit&) = delete;
    ~ScreenVisit() { End(); }

    // A new visit; the callbacks of every earlier one become stale.
    void Begin() {
        ++state->generation;
        state->open = true;
    }
    // Ends the open visit (if any); its callbacks become stale.
    void End() {
        ++state->generation;
        state->open = false;
    }
    bool IsOpen() const { return state->open; }

    // Stands for the visit open when it was taken; Current() stays true until that visit ends.
    class Stamp {
    public:
        bool Current() const { return state != nullptr && state->open && state->generation == generation; }

    private:
        friend class ScreenVisit;
        std::shared_ptr<const State> state;
        std::uint64_t generation = 0;
    };
    Stamp Now() const {
        Stamp stamp;
        stamp.state = state;
        stamp.generation = state->generation;
        return stamp;
    }

    // `callback` taking the same arguments, run only while this visit is still the open one.
    // Made while no visit is open, it never runs.
    template <class F> auto Guard(F callback) const {
        return [stamp = Now(), callback = std::move(callback)](auto&&... args) mutable {
            if (stamp.Current()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<State> state = std::make_shared<State>();
};
