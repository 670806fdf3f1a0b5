#pragma once

#include <functional>
#include <vector>

#include "platform/animation/Ease.h"

namespace Platform {

class Node;
class Reader;

/// The moments of some keys, written as `{0: a, 0.5: b, ease: InOutSine}`. Anything but a map is one key.
class KeyTimes {
public:
    /// The key at or before a moment, and the eased share of the way to the next: 0 when there is none.
    struct Place {
        size_t key;
        float share;
    };

    void Read(const Node& node, Reader& reader, const std::function<void(const Node& value)>& readValue);

    size_t Count() const { return _times.size(); }
    float End() const { return _times.empty() ? 0 : _times.back(); }

    /// `ease` holds unless the keys name their own.
    Place At(float time, Ease ease) const;

private:
    std::vector<float> _times;
    Ease _ease = Ease::Linear;
    bool _hasOwnEase = false;
};

/// An authored number that depends on another: `{0: 0, 0.8: 1.1, 1: 1}`. It is level beyond its ends.
class Curve {
public:
    void Read(const Node& node, Reader& reader);

    /// 0 without keys.
    float Evaluate(float time) const;

private:
    KeyTimes _times;
    std::vector<float> _values;
};

}  // namespace Platform
