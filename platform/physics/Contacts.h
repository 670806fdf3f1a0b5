#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Platform {

/// Tells from one physics step to the next which pairs of colliders began, went on and ceased to touch.
template <class Collider>
class Contacts {
public:
    void Add(Collider& a, Collider& b) {
        if (!Holds(_now, {&a, &b})) {
            _now.push_back({&a, &b});
        }
    }

    /// Ends a step: `notify(phase, self, other)` for both sides of each pair, the partings first. A collider that was
    /// switched off parts; one that was destroyed is forgotten.
    template <class Notify>
    void Report(Notify notify) {
        auto tell = [&notify](ContactPhase phase, const Pair& pair) {
            for (auto [self, other] : {pair, Pair{pair.second, pair.first}}) {
                if (self && other) {
                    notify(phase, *self, *other);
                }
            }
        };
        for (const Pair& pair : _before) {
            if (!Holds(_now, pair)) {
                tell(ContactPhase::Exit, pair);
            }
        }
        for (const Pair& pair : _now) {
            tell(Holds(_before, pair) ? ContactPhase::Stay : ContactPhase::Enter, pair);
        }
        _before.swap(_now);
        _now.clear();
    }

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::any_of(pairs, [&pair](const Pair& other) {
            return other == pair || (other.first == pair.second && other.second == pair.first);
        });
    }

    std::vector<Pair> _before;
    std::vector<Pair> _now;
};

}  // namespace Platform
