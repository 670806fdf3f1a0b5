/*
 * Advances both clocks once a frame and hands out the game time in fixed physics steps, keeping
 * the rest for later frames.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace Platform {

void Time::SetScale(float scale) {
    Get()._scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(float realSeconds) {
    _realDelta = std::clamp(realSeconds, 0.0f, longestFrame);
    _gameDelta = _realDelta * _scale;
    _real += _realDelta;
    _game += _gameDelta;
    _unstepped += _gameDelta;
    ++_frameCount;
}

bool Time::NextPhysicsStep() {
    // With 0.05 s unstepped, two calls return true and about 0.01 s stays. The call that returns
    // false also makes Delta() the frame's again.
    _inPhysicsStep = _unstepped >= physicsStep;
    if (_inPhysicsStep) {
        _unstepped -= physicsStep;
    }
    return _inPhysicsStep;
}

}  // namespace Platform
