#pragma once

#include <algorithm>
#include <utility>

#include "engine/Namespaces.h"
#include "platform/core/Time.h"

namespace Vorlune::Game {

/// Times the steps in which work and production advance.
class StepClock {
public:
    static constexpr float stepSeconds = 0.1f;

    /// The game time since the last step, or since the clock was made. A time scale above 1 counts twice.
    float Step() {
        float elapsed = Time::Now() - std::exchange(_lastStepTime, Time::Now());
        return elapsed * std::max(Time::Scale(), 1.0f);
    }

private:
    float _lastStepTime = Time::Now();
};

}  // namespace Vorlune::Game
