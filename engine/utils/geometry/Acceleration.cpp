/*
 * Estimates acceleration from the latest samples of a position or rotation, each stamped with the
 * current time. There is one history for positions and one for rotations, shared by all callers,
 * so each should follow a single object.
 */
#include "engine/utils/geometry/Acceleration.h"

#include <vector>

#include "platform/core/ClassWide.h"
#include "platform/core/Time.h"

namespace Vorlune::Utils::GeometryUtils {
namespace {

Vec3 Velocity(Vec3 from, Vec3 to, float seconds) {
    return (to - from) / seconds;
}

Vec3 Velocity(Quat from, Quat to, float seconds) {
    return RotDiffToSpeedVec(SubtractRotation(to, from), seconds);
}

template <class T>
class Register {
public:
    std::optional<Vec3> Estimate(T value, int samples) {
        // A change of velocity needs two velocities, and those need three samples.
        samples = std::max(samples, 3);
        if (_samples.empty()) {
            _samples.resize(samples);
        }
        _samples.erase(_samples.begin());
        _samples.push_back({value, Time::Now()});
        // Until enough calls have been made, the window still holds the blank samples it was
        // filled with.
        if (++_samplesTaken < samples) {
            return std::nullopt;
        }

        std::vector<Vec3> velocities;
        for (size_t i = 1; i < _samples.size(); ++i) {
            float seconds = _samples[i].time - _samples[i - 1].time;
            // Two samples taken at the same time would divide by zero. There is no result until
            // one of them has left the window.
            if (seconds == 0) {
                return std::nullopt;
            }
            velocities.push_back(Velocity(_samples[i - 1].value, _samples[i].value, seconds));
        }
        // The steps between neighbours add up to last minus first: velocities 1, 3 and 7 give (7 -
        // 1) / 2 = 3.
        Vec3 meanChange = (velocities.back() - velocities.front()) / static_cast<float>(velocities.size() - 1);
        return meanChange / (_samples.back().time - _samples.front().time);
    }

private:
    struct Sample {
        T value;
        float time = 0;
    };

    std::vector<Sample> _samples;
    int64_t _samplesTaken = 0;
};

ClassWide<Register<Vec3>> positionRegister;
ClassWide<Register<Quat>> rotationRegister;

}  // namespace

std::optional<Vec3> LinearAcceleration(Vec3 position, int samples) {
    return positionRegister->Estimate(position, samples);
}

std::optional<Vec3> AngularAcceleration(Quat rotation, int samples) {
    return rotationRegister->Estimate(rotation, samples);
}

}  // namespace Vorlune::Utils::GeometryUtils
