#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vec3.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// One pose of an animation: an offset from where the object stands, a scale factor, a turn and
// a tint, reached at `time` seconds. Between keys the pose is interpolated linearly.
struct AnimationKey {
    float time = 0;
    Vec3 offset;
    Vec3 scale = Vec3::One();
    float rotation = 0;
    Color tint = Color::White();
};

// A named state: its keys, whether it loops, and the state that follows when it ends.
struct AnimationClip {
    std::string name;
    std::vector<AnimationKey> keys;
    bool loop = false;
    std::string next; // empty: hold the last pose

    float duration() const { return keys.empty() ? 0 : keys.back().time; }

    // Ready-made states for figures: a gentle breathing loop, a lunge toward `direction`
    // (canvas units) and back, and a red flash with a shake. "Attack" and "Hit" go back to
    // "Idle".
    static AnimationClip Idle();
    static AnimationClip Attack(Vec3 direction = {0, 80, 0});
    static AnimationClip Hit();
};

// Plays named states on its object as transform and tint animation, in game time (or real time
// with `useUnscaledTime`). The animation is laid over the object's own transform: whatever else
// moves the object (a tween) keeps working while a state plays.
class Animator : public ComponentBase<Animator> {
public:
    Animator();

    bool useUnscaledTime = false;
    // Fires when a non-looping state reaches its end, with the state's name.
    Event<const std::string&> onStateFinished;

    void AddState(AnimationClip clip);
    bool HasState(const std::string& name) const { return clips.count(name) > 0; }
    // Starts the state from its beginning; an unknown name is logged and ignored.
    void Play(const std::string& name);
    const std::string& currentState() const { return state; }
    // Seconds into the current state.
    float stateTime() const { return elapsed; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(const AnimationKey& pose);
    AnimationKey Sample(const AnimationClip& clip, float t) const;

    std::map<std::string, AnimationClip> clips;
    std::string state;
    float elapsed = 0;
    bool holding = false; // a finished state without a successor keeps its last pose
    // The pose laid over the object last frame, taken off again before the next one.
    AnimationKey applied;
};

} // namespace engine
