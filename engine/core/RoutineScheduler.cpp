/*
 * Runs coroutines frame by frame. Start wraps a routine in a heap-allocated entry and resumes it
 * at once; each co_await then stores through SetWait what the entry waits for, and ResumeAll later
 * resumes the entries whose wait is over. Stopping or finishing only marks an entry and destroys
 * its coroutine frame, while Compact removes it from the list later, so code that is looping over
 * the entries keeps its place. The free functions at the end forward to the current world's
 * scheduler.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>

namespace engine {

using detail::RoutineEntry;
using detail::WaitKind;

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

// After Release the handle is empty, so a frame handed to the scheduler is not destroyed here as
// well.
Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

RoutineHandle Routine::promise_type::await_transform(Routine&& nested) {
    if (!entry) {
        return {};
    }
    // The nested routine runs up to its first wait before the outer one suspends. If it has
    // already finished, or Start refused it, the returned handle is not running and the outer
    // routine carries on without suspending.
    return entry->scheduler->Start(entry->owner, std::move(nested));
}

bool RoutineHandle::IsRunning() const {
    World* w = World::Current();
    return valid() && w && w->routines().IsRunning(*this);
}

void detail::SetWait(RoutineEntry* entry, WaitKind kind, double seconds, std::uint64_t routineId,
                     std::function<bool()> condition) {
    if (!entry) {
        return;
    }
    entry->wait = kind;
    entry->awaitedFrame = Time::frameCount();
    entry->waitFor = routineId;
    entry->condition = std::move(condition);
    if (kind == WaitKind::GameTime) {
        // The deadline is fixed when the wait begins: 0.5 seconds awaited at game time 10 ends at
        // 10.5. Later changes of the time scale act through Time::time().
        entry->until = Time::time() + seconds;
    } else if (kind == WaitKind::RealTime) {
        entry->until = Time::unscaledTime() + seconds;
    }
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    if (owner) {
        Object* o = owner->object();
        // A refused routine is destroyed with the parameter; its body has not run, since it is
        // created suspended. A null owner is allowed and skips these checks.
        if (!o || !o->world() || !o->activeInHierarchy() || owner->isBeingDestroyed()) {
            LogWarning("StartRoutine: the owner's object is inactive, detached or being destroyed; the "
                       "routine does not run");
            return {};
        }
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->scheduler = this;
    entry->id = nextId++;
    entry->owner = owner;
    if (owner) {
        entry->ownerAlive = owner->lifeToken();
    }
    entry->frame = routine.Release();
    // The promise needs its entry before the first resume, because awaiters reach the scheduler
    // through it. The entry lives on the heap, so the reference below survives growth of the list
    // when the body starts other routines.
    entry->frame.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    entries.push_back(std::move(entry));
    const RoutineHandle handle(e.id);
    Resume(e);
    return handle;
}

RoutineEntry* RoutineScheduler::FindEntry(std::uint64_t id) const {
    for (const auto& e : entries) {
        if (e->id == id) {
            return e.get();
        }
    }
    return nullptr;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (RoutineEntry* e = FindEntry(handle.id)) {
        Halt(*e);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!owner) {
        return;
    }
    // Index loop: a frame's destructors may start routines and grow the list.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        RoutineEntry& e = *entries[i];
        if (e.owner == owner) {
            Halt(e);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Halt(*entries[i]);
    }
    if (passDepth == 0) {
        Compact();
    }
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    const RoutineEntry* e = FindEntry(handle.id);
    return e && !e->finished;
}

std::size_t RoutineScheduler::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->finished; }));
}

// Gives nullopt when no unfinished routine has a wait that can be timed, for example when game
// time is frozen and the rest wait for other routines.
std::optional<double> RoutineScheduler::UnscaledSecondsUntilNextResume() const {
    std::optional<double> soonest;
    const auto consider = [&](double seconds) {
        soonest = std::min(soonest.value_or(seconds), std::max(0.0, seconds));
    };
    for (const auto& e : entries) {
        if (e->finished) {
            continue;
        }
        switch (e->wait) {
        case WaitKind::GameTime:
            // Frozen game time never ends the wait; a frame of any length is as good as another.
            if (Time::timeScale() > 0.0f) {
                // Converts game seconds to real ones: 2 seconds left at a time scale of 0.5 take 4
                // real seconds.
                consider((e->until - Time::time()) / Time::timeScale());
            }
            break;
        case WaitKind::RealTime:
            consider(e->until - Time::unscaledTime());
            break;
        case WaitKind::None:
        case WaitKind::NextFrame:
        case WaitKind::Condition:
            consider(0.0);
            break;
        // Adds nothing itself; the awaited routine is considered through its own entry.
        case WaitKind::Routine:
            break;
        }
    }
    return soonest;
}

void RoutineScheduler::Halt(RoutineEntry& e) {
    if (e.finished) {
        return;
    }
    e.finished = true;
    // A routine may stop itself or be stopped by code it calls. Its frame is still executing then
    // and must not be destroyed, so Resume does that once control has come back.
    if (!e.running) {
        DestroyFrame(e);
    }
}

void RoutineScheduler::DestroyFrame(RoutineEntry& e) {
    if (e.frame) {
        e.condition = nullptr;
        // The handle is emptied before destroy, so if destructors in the frame lead back here, the
        // second call finds nothing to destroy.
        std::exchange(e.frame, {}).destroy();
    }
}

bool RoutineScheduler::IsReady(const RoutineEntry& e) const {
    // Keeps a timed wait from ending in the frame it began, so even WaitForSeconds(0) lasts until
    // a later frame.
    const bool laterFrame = Time::frameCount() > e.awaitedFrame;
    switch (e.wait) {
    case WaitKind::None:
        return true;
    case WaitKind::NextFrame:
        return laterFrame;
    case WaitKind::GameTime:
        return laterFrame && Time::time() >= e.until;
    case WaitKind::RealTime:
        return laterFrame && Time::unscaledTime() >= e.until;
    case WaitKind::Routine: {
        const RoutineEntry* child = FindEntry(e.waitFor);
        // A missing entry counts as finished, since Compact removes only finished ones. There is
        // no later-frame test, so a waiter placed after the awaited routine in the list can go on
        // in the same pass.
        return !child || child->finished;
    }
    case WaitKind::Condition:
        return laterFrame && (!e.condition || e.condition());
    }
    return true;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    // Cleared first, because the next co_await inside resume() writes the new wait into this
    // entry.
    e.wait = WaitKind::None;
    e.running = true;
    e.frame.resume();
    e.running = false;
    if (e.frame.done()) {
        // The coroutine suspends at its end instead of freeing itself, so the promise and its
        // stored exception can still be read here.
        if (e.frame.promise().error) {
            try {
                std::rethrow_exception(e.frame.promise().error);
            } catch (const std::exception& ex) {
                LogWarning(std::string("Routine ended by an exception: ") + ex.what());
            } catch (...) {
                LogWarning("Routine ended by an unknown exception");
            }
        }
        e.finished = true;
    }
    if (e.finished) {
        DestroyFrame(e);
    }
}

void RoutineScheduler::ResumeAll() {
    ++passDepth;
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next pass.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries[i];
        // Resuming a coroutine that is already executing is undefined, which a pass begun from
        // inside a routine would otherwise do.
        if (e.finished || e.running) {
            continue;
        }
        // The body may still use its owner, so once that is freed the routine is ended without
        // being resumed.
        if (e.owner && e.ownerAlive.expired()) {
            Halt(e);
            continue;
        }
        if (IsReady(e)) {
            Resume(e);
        }
    }
    --passDepth;
    // Only the outermost pass compacts; erasing entries in a nested one would shift the indexes
    // the outer loop is using.
    if (passDepth == 0) {
        Compact();
    }
}

void RoutineScheduler::Compact() {
    // A running entry is kept even when finished, because Resume still uses it after the body
    // returns control.
    std::erase_if(entries, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished && !e->running; });
}

RoutineHandle StartRoutine(Component* owner, Routine routine) {
    World* w = World::Current();
    if (!w) {
        LogWarning("StartRoutine: no World exists; the routine does not run");
        return {};
    }
    return w->routines().Start(owner, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) {
    if (World* w = World::Current()) {
        w->routines().Stop(handle);
    }
}

void StopAllRoutines(const Component* owner) {
    if (World* w = World::Current()) {
        w->routines().StopAll(owner);
    }
}

} // namespace engine
