#pragma once

#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

namespace detail {
struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::weak_ptr<const char> ownerAlive;
    Routine::Handle frame;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    std::int64_t awaitedFrame = 0;
    std::uint64_t waitFor = 0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
};
} // namespace detail

// Runs the routines of one World. Frames are destroyed only while their routine is suspended
// (a routine that stops itself is torn down once it next suspends), so a stop from anywhere,
// including the routine's own body, is safe.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // owner may be nullptr for a routine that only a handle can stop.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    void StopEverything();
    bool IsRunning(const RoutineHandle& handle) const;
    // One pass, in start order; routines started during the pass wait for the next one.
    void ResumeAll();
    std::size_t activeCount() const;
    // How long, in real time, the next frame may last without any routine resuming later than its
    // wait asked: 0 when one waits for the next frame or a condition, nothing when none waits on
    // time or frames. A front end that runs no faster than needed (the simulator) steps by it.
    std::optional<double> UnscaledSecondsUntilNextResume() const;

private:
    friend void detail::SetWait(detail::RoutineEntry*, detail::WaitKind, double, std::uint64_t,
                                std::function<bool()>);
    friend struct Routine::promise_type;

    detail::RoutineEntry* FindEntry(std::uint64_t id) const;
    bool IsReady(const detail::RoutineEntry& e) const;
    void Resume(detail::RoutineEntry& e);
    void Halt(detail::RoutineEntry& e);
    void DestroyFrame(detail::RoutineEntry& e);
    void Compact();

    std::vector<std::unique_ptr<detail::RoutineEntry>> entries;
    std::uint64_t nextId = 1;
    int passDepth = 0;
};

// Helpers acting on the current World's scheduler.
RoutineHandle StartRoutine(Component* owner, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(const Component* owner);

} // namespace engine
