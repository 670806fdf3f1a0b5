/*
 * Plays changes over time and sequences of them. `Tweens` owns each top-level run in `_playing`,
 * and a `Tween` is a handle whose calls reach its run only while that is playing. Each frame
 * `Update` adds the clock's delta to `elapsed` and hands the total to `AdvanceTo`, which works out
 * the round and the share of it, applies the eased share, advances the parts and calls the
 * callbacks. Parts of a sequence leave `_playing`, so that the sequence alone advances them.
 */
#include "platform/animation/Tween.h"

#include <algorithm>
#include <limits>

#include "platform/core/Faults.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

/// A tween's or a sequence's settings, and how far it has come.
class TweenRun final : public Object {
public:
    using Callbacks = std::vector<std::function<void()>>;

    struct Part {
        float start;
        Owned<TweenRun> run;
    };

    bool IsPlaying() const { return IsAlive() && !ended && target; }

    float Length() const {
        return loops == Tween::forever ? std::numeric_limits<float>::infinity()
                                       : delay + seconds * static_cast<float>(loops);
    }

    // Takes the whole time since the start, delay included, not a step. With a delay of 1 and 3
    // rounds of 2 seconds, time 4 gives 1.5 rounds, so round 1 is shown at share 0.5.
    void AdvanceTo(float time) {
        if (!IsPlaying() || time < delay) {
            return;
        }
        // A tolerance, or frames that add up to the length exactly could fall short of it.
        bool isOver = time >= Length() - 0.00001f;
        float rounds = isOver || seconds <= 0 ? static_cast<float>(std::max(loops, 1)) : (time - delay) / seconds;
        // At the end the last round is shown at share 1, not a further one at 0: 3 rounds give
        // round 2 and a share of 3 - 2 = 1. A run without length goes the same way, which also
        // avoids a division by zero.
        int round = static_cast<int>(rounds) - (isOver || seconds <= 0 ? 1 : 0);
        // Only parts need the rounds that a long frame skips: each round is played to its end, so
        // that its callbacks come, and then rewound.
        for (; _round < round && !parts.empty(); ++_round) {
            Show(1);
            Rewind();
        }
        // Set before `Show`, which reads its parity for a yoyo.
        _round = round;
        Show(rounds - static_cast<float>(round));
        Call(onUpdate);
        if (isOver) {
            End(true);
        }
    }

    void End(bool completed) {
        if (IsPlaying()) {
            // Set before the callbacks, so that one which kills or completes the tween again
            // changes nothing.
            ended = true;
            if (completed) {
                Call(onComplete);
            }
            Call(onKill);
        }
    }

    Ref<const Object> target;
    float seconds = 0;  // of one round
    float delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::vector<Part> parts;  // by their starts
    float lastAppendedAt = 0;
    Callbacks onUpdate;
    Callbacks onComplete;
    Callbacks onKill;
    float elapsed = 0;
    bool ended = false;

private:
    void Show(float share) {
        if (apply && IsPlaying()) {
            bool applied = Guarded(target.Get(), [&] {
                if (begin) {
                    // Runs once, at the first show after the delay. A rewind does not bring it
                    // back, so later rounds go from the same starting value.
                    std::exchange(begin, nullptr)();
                }
                apply(Eased(ease, loop == Tween::Loop::Yoyo && _round % 2 == 1 ? 1 - share : share));
            });
            // A change that fails ends the run without its completion or kill callbacks.
            ended |= !applied;
        }
        // Stop at each part's start on the way, so that after a jump the callbacks still come in their order.
        float now = share * seconds;
        // Going from 0.5 to 3 with parts at 0, 1 and 2 stops at 1, 2 and 3, and each stop advances
        // the parts up to it. The last pass, at `now`, is never skipped; a part that starts later
        // gets a negative time there and stays idle.
        for (size_t next = 0; next <= parts.size(); ++next) {
            float until = next < parts.size() ? parts[next].start : now;
            if (until > now || (until <= _shownUntil && next < parts.size())) {
                continue;
            }
            for (size_t i = 0; i <= next && i < parts.size() && IsPlaying(); ++i) {
                parts[i].run->AdvanceTo(until - parts[i].start);
            }
        }
        _shownUntil = now;
    }

    void Rewind() {
        _shownUntil = 0;
        for (const Part& part : parts) {
            part.run->ended = false;
            part.run->_round = 0;
            part.run->Rewind();
        }
    }

    void Call(const Callbacks& callbacks) {
        for (size_t i = 0; i < callbacks.size() && target; ++i) {
            // Calls a copy, since a callback may add another, and the growing vector would then
            // move the one that is running.
            Guarded(target.Get(), std::function(callbacks[i]));
        }
    }

    int _round = 0;
    float _shownUntil = 0;  // seconds into the round
};

Tween::operator bool() const {
    return _run && _run->IsPlaying();
}

template <class Change>
Tween Tween::With(Change change) const {
    if (*this) {
        change(*_run);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenRun& run) { run.ease = ease; });
}

Tween Tween::SetClock(Clock clock) const {
    return With([&](TweenRun& run) { run.clock = clock; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenRun& run) { run.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenRun& run) {
        run.loops = count == forever ? forever : std::max(count, 1);
        run.loop = loop;
    });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenRun& run) { run.onUpdate.push_back(std::move(callback)); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenRun& run) { run.onComplete.push_back(std::move(callback)); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](TweenRun& run) { run.onKill.push_back(std::move(callback)); });
}

Tween Tween::Append(Tween next) const {
    // In a sequence of 2 seconds, a tween of 1 second starts at 2 and moves the end to 3, while
    // `lastAppendedAt` stays at 2 for `Join`.
    return With([&](TweenRun& run) { Insert(run.lastAppendedAt = run.seconds, next); });
}

Tween Tween::Join(Tween alongside) const {
    return With([&](TweenRun& run) { Insert(run.lastAppendedAt, alongside); });
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
    return With([&](TweenRun& run) {
        // Empty for a tween that has ended or already belongs to a sequence; nothing is inserted
        // then.
        if (Owned<TweenRun> part = tween ? Tweens::Get().Take(*tween._run) : nullptr) {
            // The length is read now, so the part's delay and loops must be set before. A part
            // that loops for ever counts only by its start, or the sequence would never end.
            run.seconds = std::max(run.seconds, atSeconds + (part->loops == forever ? 0 : part->Length()));
            // Puts a part behind those with the same start, so that equal starts play in the order
            // of the calls.
            run.parts.insert(std::ranges::upper_bound(run.parts, atSeconds, {}, &TweenRun::Part::start),
                             {atSeconds, std::move(part)});
        }
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenRun& run) { run.lastAppendedAt = std::exchange(run.seconds, run.seconds + seconds); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With([&](TweenRun& run) { InsertCallback(run.seconds, std::move(callback)); });
}

// The callback is the completion of an empty sequence, which has no length and so completes as
// soon as its start is reached.
Tween Tween::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return With(
        [&](TweenRun& run) { Insert(atSeconds, Tweens::Sequence(*run.target).OnComplete(std::move(callback))); });
}

void Tween::Complete() const {
    With([](TweenRun& run) {
        if (run.loops != forever) {
            run.AdvanceTo(run.Length());
        }
    });
}

void Tween::Kill() const {
    With([](TweenRun& run) { run.End(false); });
}

Wait Tween::Finished() const {
    return Until([tween = *this] { return !tween; });
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Add(const Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    TweenRun& run = *Get()._playing.emplace_back(MakeOwned<TweenRun>());
    run.target = &target;
    run.seconds = std::max(seconds, 0.0f);
    run.begin = std::move(begin);
    run.apply = std::move(apply);
    return Tween(&run);
}

// Leaves an empty place instead of erasing it, so that indices stay valid when a callback builds a
// sequence during `ForEach`.
Owned<TweenRun> Tweens::Take(const TweenRun& run) {
    auto place = std::ranges::find(_playing, &run, &Owned<TweenRun>::get);
    return place == _playing.end() ? nullptr : std::move(*place);
}

Tween Tweens::Along(const Object& owner, float seconds, std::function<void(float)> apply) {
    return Add(owner, seconds, nullptr, std::move(apply));
}

Tween Tweens::Move(SceneObject& object, Vec3 to, float seconds) {
    return To(Ref(&object), &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return To(Ref(&object), &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float seconds) {
    return To(Ref(&object), &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

// Scales the angles instead of blending two rotations, so 360 degrees is a full turn: a share of
// 0.5 gives 180.
Tween Tweens::RotateBy(SceneObject& object, Vec3 degrees, float seconds) {
    auto from = std::make_shared<Quat>();
    return Add(
        object, seconds, [&object, from] { *from = object.LocalRotation(); },
        [&object, from, degrees](float share) { object.SetLocalRotation(*from * FromEuler(degrees * share)); });
}

Tween Tweens::Sequence(const Object& owner) {
    return Add(owner, 0, nullptr, nullptr);
}

// Goes by index up to the count at the start, since a visit may add tweens and so move the
// vector's elements. Those added wait for the next call.
template <class Visit>
void Tweens::ForEach(Visit visit) {
    for (size_t i = 0, count = _playing.size(); i < count; ++i) {
        if (_playing[i] && _playing[i]->IsPlaying()) {
            visit(*_playing[i]);
        }
    }
}

void Tweens::CompleteAll() {
    Get().ForEach([](TweenRun& run) { Tween(&run).Complete(); });
}

void Tweens::KillAllOf(const Object& target) {
    Get().ForEach([&target](TweenRun& run) {
        if (run.target == &target) {
            run.End(false);
        }
    });
}

void Tweens::Update() {
    ForEach([](TweenRun& run) { run.AdvanceTo(run.elapsed += Time::Delta(run.clock)); });
    // Only after the visits, which rely on fixed indices. Runs whose target has died go here too,
    // without a callback.
    std::erase_if(_playing, [](const Owned<TweenRun>& run) { return !run || !run->IsPlaying(); });
}

}  // namespace Platform
