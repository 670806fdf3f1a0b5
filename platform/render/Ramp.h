#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// The value at `t`, from 0 to 1, of stops that are spread evenly over that range.
template <class T>
T RampAt(const std::vector<T>& stops, float t, const T& withoutStops) {
    if (stops.size() < 2) {
        return stops.empty() ? withoutStops : stops.front();
    }
    const float place = (t > 0 ? std::min(t, 1.0f) : 0) * static_cast<float>(stops.size() - 1);
    const size_t before = std::min(static_cast<size_t>(place), stops.size() - 2);
    return Lerp(stops[before], stops[before + 1], place - static_cast<float>(before));
}

}  // namespace Platform
