#pragma once

#include <cstdint>

#include "platform/core/Service.h"

namespace Platform {

/// Which clock something runs on.
enum class Clock {
    Game,  // follows the time scale, so it stands still under a pause
    Real,
};

/// The two clocks, in seconds since the application started. Both move once a frame.
class Time final : public Service<Time> {
public:
    static constexpr float physicsStep = 0.02f;
    static constexpr float longestFrame = 1.0f / 3;

    static float Now() { return static_cast<float>(Get()._game); }
    static float RealNow() { return static_cast<float>(Get()._real); }

    /// The game time of this frame; inside a physics step, of that step.
    static float Delta() { return Get()._inPhysicsStep ? physicsStep : Get()._gameDelta; }
    static float RealDelta() { return Get()._realDelta; }
    static float Delta(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }

    /// For deadlines, which must not lose precision as the hours pass.
    static double Exact(Clock clock) { return clock == Clock::Game ? Get()._game : Get()._real; }

    static float Scale() { return Get()._scale; }

    /// Counts from the next frame on.
    static void SetScale(float scale);

    /// 1 during the first frame.
    static uint64_t FrameCount() { return Get()._frameCount; }

    void BeginFrame(float realSeconds);

    /// Starts the next physics step if this frame has room for one.
    bool NextPhysicsStep();

private:
    double _game = 0;
    double _real = 0;
    double _unstepped = 0;  // game time that no physics step has covered yet
    float _gameDelta = 0;
    float _realDelta = 0;
    float _scale = 1;
    uint64_t _frameCount = 0;
    bool _inPhysicsStep = false;
};

}  // namespace Platform
