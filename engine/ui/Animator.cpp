/*
 * Plays keyframed clips as a pose laid over an object's transform. Update advances the clock of
 * the current state, Sample turns the time into a pose, and Apply takes off the pose it laid last
 * before laying the new one, so movement made by others in between survives. A state that ends
 * either starts its successor through Play or holds its last pose, and then the listeners are
 * told.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {

Color LerpColor(Color a, Color b, float t) {
    // The subtraction is done in int, so a falling channel gets a negative step: 255 to 80 at t =
    // 0.5 gives 167.5, which rounds to 168.
    auto mix = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

void SetTint(Object& o, Color tint) {
    for (Graphic* g : o.GetComponentsInChildren<Graphic>(true))
        g->animationTint = tint;
}

} // namespace

AnimationClip AnimationClip::Idle() {
    AnimationClip c{"Idle", {}, true, ""};
    c.keys = {{0.0f, {0, 0, 0}}, {0.9f, {0, 6, 0}, {1.0f, 1.02f, 1}}, {1.8f, {0, 0, 0}}};
    return c;
}

AnimationClip AnimationClip::Attack(Vec3 direction) {
    AnimationClip c{"Attack", {}, false, "Idle"};
    // The figure first draws back by 15% of the way: with the default direction it stands at y =
    // -12 before it lunges to 80.
    c.keys = {AnimationKey{},
              {0.10f, direction * -0.15f, {0.95f, 0.95f, 1}},
              {0.22f, direction, {1.1f, 1.1f, 1}},
              {0.45f, {0, 0, 0}}};
    return c;
}

AnimationClip AnimationClip::Hit() {
    AnimationClip c{"Hit", {}, false, "Idle"};
    Color red = Color::Rgb(0xFF5050);
    // Four red keys in a row keep the tint solid until 0.18 s; it then fades to white by 0.35 s.
    c.keys = {{0.0f, {}, Vec3::One(), 0, red},
              {0.06f, {-14, 0, 0}, Vec3::One(), -4, red},
              {0.12f, {14, 0, 0}, Vec3::One(), 4, red},
              {0.18f, {-8, 0, 0}, Vec3::One(), -2, red},
              {0.35f, {}, Vec3::One(), 0, Color::White()}};
    return c;
}

Animator::Animator() {
    AddState(AnimationClip::Idle());
    AddState(AnimationClip::Attack());
    AddState(AnimationClip::Hit());
}

void Animator::AddState(AnimationClip clip) {
    if (clip.name.empty()) {
        LogWarning("Animator::AddState: a state needs a name; ignored");
        return;
    }
    // A name already in use has its clip replaced; if that state is playing, its clock runs on
    // into the new clip.
    clips[clip.name] = std::move(clip);
}

void Animator::Play(const std::string& name) {
    if (!HasState(name)) {
        LogWarning("Animator::Play: no state named '" + name + "'; add it with AddState first");
        return;
    }
    state = name;
    elapsed = 0;
    holding = false;
}

void Animator::Start() {
    // A state chosen with Play before Start is kept.
    if (state.empty() && HasState("Idle"))
        Play("Idle");
}

AnimationKey Animator::Sample(const AnimationClip& clip, float t) const {
    const auto& keys = clip.keys;
    if (keys.empty())
        return {};
    if (t <= keys.front().time)
        return keys.front();
    // Finds the first key at or after t, so keys must be in ascending order of time. For Idle at
    // 0.45 s, u is 0.5 between the first two keys, giving an offset of 3 and a y scale of 1.01.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const AnimationKey &a = keys[i - 1], &b = keys[i];
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1;
            return {t, Vec3::Lerp(a.offset, b.offset, u), Vec3::Lerp(a.scale, b.scale, u),
                    a.rotation + (b.rotation - a.rotation) * u, LerpColor(a.tint, b.tint, u)};
        }
    }
    return keys.back();
}

void Animator::Update() {
    auto it = clips.find(state);
    if (it == clips.end())
        return;
    const AnimationClip& clip = it->second;
    elapsed += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    float duration = clip.duration();
    if (!clip.loop && elapsed >= duration) {
        // Sampling at the duration, not at the elapsed time, lands on the end pose however far the
        // frame overshot.
        Apply(Sample(clip, duration));
        // A held state has already told its listeners, so it only lays its pose again.
        if (holding)
            return;
        // Copied first, because Play overwrites the state name. The event comes last, so a
        // listener that calls Play has the final say over the successor.
        std::string finished = state;
        if (!clip.next.empty() && HasState(clip.next))
            Play(clip.next);
        else
            holding = true;
        onStateFinished.Invoke(finished);
        return;
    }
    // Carries the overshoot into the next round: 2.0 s into the 1.8 s Idle becomes 0.2 s. A zero
    // duration is kept out, as fmod by zero gives NaN.
    if (clip.loop && duration > 0)
        elapsed = std::fmod(elapsed, duration);
    Apply(Sample(clip, elapsed));
}

void Animator::OnDisable() {
    // The neutral pose takes the last one off and leaves the object its own transform; the state
    // and its clock stay as they are.
    Apply({});
}

void Animator::Apply(const AnimationKey& pose) {
    Object* o = object();
    if (!o)
        return;
    // For example, an object at 110 with an offset of 10 laid on it goes to 104 when the new
    // offset is 4.
    Vec3 p = o->localPosition() - applied.offset + pose.offset;
    Vec3 s = o->localScale();
    auto unscale = [](float v, float by) { return by != 0 ? v / by : v; };
    s = {unscale(s.x, applied.scale.x) * pose.scale.x, unscale(s.y, applied.scale.y) * pose.scale.y, s.z};
    o->SetLocalPosition(p);
    o->SetLocalScale(s);
    o->SetLocalRotation(o->localRotation() - applied.rotation + pose.rotation);
    if (pose.tint != applied.tint)
        SetTint(*o, pose.tint);
    applied = pose;
}

} // namespace engine
