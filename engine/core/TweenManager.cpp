/*
 * Keeps a list of running tweens and, once per frame, writes each one's eased position or scale to
 * its object. Start records the object's present value and the frame number, Advance moves the
 * tween on, and Finish marks it dead and may run its callback. Dead entries stay in the list until
 * an Advance pass ends, so the loops here work by index and skip them. Callbacks may therefore
 * start or kill tweens while a loop is running.
 */
#include "engine/core/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenHandle TweenManager::MoveLocal(Object* target, const Vec3& to, float duration, Ease ease,
                                    std::function<void()> onComplete) {
    return Start(target, TweenProperty::LocalPosition, to, duration, ease, std::move(onComplete));
}

TweenHandle TweenManager::ScaleLocal(Object* target, const Vec3& to, float duration, Ease ease,
                                     std::function<void()> onComplete) {
    return Start(target, TweenProperty::LocalScale, to, duration, ease, std::move(onComplete));
}

TweenHandle TweenManager::Start(Object* target, TweenProperty property, const Vec3& to, float duration,
                                Ease ease, std::function<void()> onComplete, bool unscaledTime) {
    if (!target) {
        LogWarning("Tween: no target object; nothing moves and no completion runs");
        return {};
    }
    // A negative or non-finite duration becomes 0; such a tween still waits for Advance, so the
    // callback does not run inside Start.
    if (!std::isfinite(duration) || duration < 0.0f) {
        duration = 0.0f;
    }
    const Vec3 from = property == TweenProperty::LocalPosition ? target->localPosition() : target->localScale();
    // Earlier tweens on the same property are left running; when two overlap, the later entry is
    // applied last in each pass and its value stays.
    Tween t{nextId++, Ref<Object>(target), target, property, from, to, duration, 0.0f, ease,
            std::move(onComplete), unscaledTime, Time::frameCount(), false};
    tweens.push_back(std::move(t));
    return TweenHandle{tweens.back().id};
}

void TweenManager::Apply(Tween& t, float progress) {
    Object* o = t.target.get();
    if (!o) {
        return;
    }
    // from and to are fixed at the start, so each step overwrites whatever else moved the object.
    // An eased value of 1.1 between 10 and 20 gives 21.
    const Vec3 v = Vec3::Lerp(t.from, t.to, Evaluate(t.ease, progress));
    if (t.property == TweenProperty::LocalPosition) {
        o->SetLocalPosition(v);
    } else {
        o->SetLocalScale(v);
    }
}

void TweenManager::Finish(Tween& t, bool runCallback) {
    if (t.dead) {
        return;
    }
    // Marked dead before the callback runs, so a Kill from inside the callback skips this tween
    // and cannot run it twice.
    t.dead = true;
    auto callback = std::move(t.onComplete);
    // The callback may start tweens and grow the list, so t must not be touched after it.
    if (runCallback && callback) {
        callback();
    }
}

int TweenManager::Kill(const Object* target, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (!tweens[i].dead && tweens[i].key == target) {
            if (complete) {
                Apply(tweens[i], 1.0f);
            }
            Finish(tweens[i], complete);
            ++killed;
        }
    }
    return killed;
}

// Ids start at 1, so a default handle with id 0 matches nothing and the answer is false.
bool TweenManager::Kill(TweenHandle handle, bool complete) {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (!tweens[i].dead && tweens[i].id == handle.id) {
            if (complete) {
                Apply(tweens[i], 1.0f);
            }
            Finish(tweens[i], complete);
            return true;
        }
    }
    return false;
}

bool TweenManager::IsActive(TweenHandle handle) const {
    return std::any_of(tweens.begin(), tweens.end(), [&](const Tween& t) { return !t.dead && t.id == handle.id; });
}

bool TweenManager::IsTweening(const Object* target) const {
    return std::any_of(tweens.begin(), tweens.end(), [&](const Tween& t) { return !t.dead && t.key == target; });
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const Tween& t) { return !t.dead; }));
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    ++advancing;
    // The count is taken once, so tweens that callbacks append during the pass are not visited in
    // it.
    const std::size_t count = tweens.size();
    const std::int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = tweens[i];
        // A tween started in frame 7 is first moved in frame 8, whichever step of frame 7 started
        // it.
        if (t.dead || t.startFrame >= frame) {
            continue;
        }
        if (!t.target.get()) {
            t.dead = true;
            continue;
        }
        t.elapsed += t.unscaled ? unscaledDeltaTime : deltaTime;
        // Zero duration goes straight to 1 and avoids the division. With duration 0.5, 0.375
        // elapsed and a delta of 0.25, 0.625 / 0.5 = 1.25 is cut to 1, which finishes the tween.
        const float progress = t.duration <= 0.0f ? 1.0f : std::min(1.0f, t.elapsed / t.duration);
        Apply(t, progress);
        if (progress >= 1.0f) {
            Finish(tweens[i], true);
        }
    }
    --advancing;
    // Only the outermost pass erases; doing so in an Advance nested in a callback would shift the
    // indices the outer loop still uses.
    if (advancing == 0) {
        std::erase_if(tweens, [](const Tween& t) { return t.dead; });
    }
}

TweenHandle MoveLocal(Object* target, const Vec3& to, float duration, Ease ease, std::function<void()> onComplete) {
    World* w = World::Current();
    if (!w) {
        LogWarning("MoveLocal: no World exists; nothing moves");
        return {};
    }
    return w->tweens().MoveLocal(target, to, duration, ease, std::move(onComplete));
}

int KillTweens(const Object* target, bool complete) {
    World* w = World::Current();
    return w ? w->tweens().Kill(target, complete) : 0;
}

} // namespace engine
