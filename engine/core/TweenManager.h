#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Object;

struct TweenHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const TweenHandle&) const = default;
};

enum class TweenProperty { LocalPosition, LocalScale };

// Moves an object's local position (or scale) from where it is when the tween starts to a
// target over a duration, advanced by the frame loop from the next frame on. Game time by
// default, so the battle speed shortens tweens as it does waits. A tween ends with its object:
// destroying the object kills its tweens without their completion callbacks.
class TweenManager {
public:
    TweenHandle MoveLocal(Object* target, const Vec3& to, float duration, Ease ease = Ease::OutQuart,
                          std::function<void()> onComplete = {});
    TweenHandle ScaleLocal(Object* target, const Vec3& to, float duration, Ease ease = Ease::OutQuart,
                           std::function<void()> onComplete = {});
    TweenHandle Start(Object* target, TweenProperty property, const Vec3& to, float duration, Ease ease,
                      std::function<void()> onComplete, bool unscaledTime = false);

    // Stops the object's tweens; with complete, each jumps to its target and runs its callback.
    // Answers how many were stopped.
    int Kill(const Object* target, bool complete = false);
    bool Kill(TweenHandle handle, bool complete = false);
    bool IsActive(TweenHandle handle) const;
    bool IsTweening(const Object* target) const;
    std::size_t activeCount() const;

    // Called by the frame loop with this frame's scaled and unscaled deltas.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    struct Tween {
        std::uint64_t id;
        Ref<Object> target;
        const Object* key;
        TweenProperty property;
        Vec3 from;
        Vec3 to;
        float duration;
        float elapsed;
        Ease ease;
        std::function<void()> onComplete;
        bool unscaled;
        std::int64_t startFrame;
        bool dead;
    };
    void Apply(Tween& t, float progress);
    void Finish(Tween& t, bool runCallback);

    std::vector<Tween> tweens;
    std::uint64_t nextId = 1;
    int advancing = 0;
};

// Helpers acting on the current World's tweens.
TweenHandle MoveLocal(Object* target, const Vec3& to, float duration, Ease ease = Ease::OutQuart,
                      std::function<void()> onComplete = {});
int KillTweens(const Object* target, bool complete = false);

} // namespace engine
