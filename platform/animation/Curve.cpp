/*
 * Reads keys by time and finds the place of a moment between them. KeyTimes holds only the times
 * and hands each value to its caller, whose own list must stay parallel to them; Curve does so
 * with plain numbers.
 */
#include "platform/animation/Curve.h"

#include <algorithm>

#include "platform/content/Values.h"

namespace Platform {

void KeyTimes::Read(const Node& node, Reader& reader, const std::function<void(const Node&)>& readValue) {
    if (!node.IsMap()) {
        _times.push_back(0);
        readValue(node);
        return;
    }
    for (const auto& [time, value] : node.Entries()) {
        if (time->Text() == "ease") {
            ReadValue(_ease, *value, reader);
            // Times must rise strictly, since At searches them as a sorted list and divides by the
            // gap between two neighbours.
            _hasOwnEase = true;
        } else if (time->Float() < 0 || (!_times.empty() && time->Float() <= End())) {
            time->Expected("a later time than the one before");
        } else {
            _times.push_back(time->Float());
            readValue(*value);
        }
    }
    if (_times.empty()) {
        node.Expected("at least one key");
    }
}

KeyTimes::Place KeyTimes::At(float time, Ease ease) const {
    auto next = static_cast<size_t>(std::ranges::upper_bound(_times, time) - _times.begin());
    if (next == 0 || next == _times.size()) {
        // Before the first key, or from the last one on, the share is 0. Without keys this still
        // names key 0, so callers check for that first.
        return {next == 0 ? 0 : next - 1, 0};
    }
    // With times 0, 0.3 and 0.5, the moment 0.4 gives key 1 and a share of 0.5 before easing.
    return {next - 1, Eased(_hasOwnEase ? _ease : ease, (time - _times[next - 1]) / (_times[next] - _times[next - 1]))};
}

void Curve::Read(const Node& node, Reader& reader) {
    *this = {};
    _times.Read(node, reader, [this](const Node& value) { _values.push_back(value.Float()); });
}

float Curve::Evaluate(float time) const {
    if (_values.empty()) {
        return 0;
    }
    auto [key, share] = _times.At(time, Ease::Linear);
    // A share of 0 may mean the last key, which has no `key + 1` to read.
    return share == 0 ? _values[key] : Lerp(_values[key], _values[key + 1], share);
}

}  // namespace Platform
