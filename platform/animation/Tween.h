#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/Ease.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/scene/Owned.h"
#include "platform/scene/Routine.h"

namespace Platform {

class SceneObject;
class TweenRun;

/// Names a change over time, or a sequence of them, that `Tweens` made. It plays by itself from the next update on,
/// eased out-quad and in game time unless told otherwise, and dies silently with its target.
///
/// Tests false once it has ended; every call is harmless then.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int forever = -1;

    Tween() = default;

    explicit operator bool() const;

    Tween SetEase(Ease ease) const;
    Tween SetClock(Clock clock) const;
    Tween SetDelay(float seconds) const;

    /// How many times it plays. A sequence always restarts.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;

    // Each call adds a callback.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnKill(std::function<void()> callback) const;  // after a completion too

    // For a sequence. It takes over a tween that is set up and has not begun, and runs it on its own clock.
    Tween Append(Tween next) const;
    Tween Join(Tween alongside) const;  // starts with the one last appended
    Tween Insert(float atSeconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float atSeconds, std::function<void()> callback) const;

    /// Jumps to the end, with all the callbacks on the way. One that loops for ever plays on.
    void Complete() const;

    /// Leaves things as they are now.
    void Kill() const;

    Wait Finished() const;

private:
    friend class Tweens;
    explicit Tween(Ref<TweenRun> run) : _run(run) {}

    template <class Change>
    Tween With(Change change) const;

    Ref<TweenRun> _run;
};

/// Makes tweens and plays them. A tween starts from the value that it finds when it begins.
class Tweens final : public Service<Tweens> {
public:
    Tweens();
    ~Tweens();

    /// Any value that `Lerp` takes:  To(image, &Image::GetColor, &Image::SetColor, clear, 0.5f)
    template <class Target, class Getter, class Setter, class Value>
    static Tween To(Ref<Target> target, Getter get, Setter set, Value to, float seconds) {
        auto from = std::make_shared<Value>();
        return Add(
            *target, seconds, [=] { *from = std::invoke(get, *target); },
            [=](float share) { std::invoke(set, *target, share == 1 ? to : Lerp(*from, to, share)); });
    }

    /// Calls `apply` with the eased share of the way, for as long as `owner` lives.
    static Tween Along(const Object& owner, float seconds, std::function<void(float share)> apply);

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    static Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds);

    static Tween Sequence(const Object& owner);

    /// Not those that the completions start.
    static void CompleteAll();
    static void KillAllOf(const Object& target);

    void Update();

private:
    friend class Tween;

    static Tween Add(const Object& target, float seconds, std::function<void()> begin,
                     std::function<void(float)> apply);
    Owned<TweenRun> Take(const TweenRun& run);

    template <class Visit>
    void ForEach(Visit visit);

    std::vector<Owned<TweenRun>> _playing;  // with gaps, which `Update` closes
};

}  // namespace Platform
