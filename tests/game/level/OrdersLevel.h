#pragma once

#include <string>
#include <vector>

#include "engine/game/level/Level.h"
#include "game/Namespaces.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {

/// A started level on the "OrdersLevel" fixture, played by the pointer. `scene` gives its `with` and `objects`.
///
/// It knows the tasks Chop (a worker and 2 wood), Build (a worker, 9 wood and 2 iron) and Pick (a worker).
class OrdersLevel : public TestApp {
public:
    explicit OrdersLevel(std::string_view scene, int gameMode = 1);

    void Hover(std::string_view object);
    void Click(std::string_view object);

    float Count(std::string_view resource) const;

    /// The names of the objects that have orders, oldest first, parted by spaces.
    std::string Orders() const;

    /// Empty while it is hidden.
    std::string TooltipText() const;

    std::vector<Ref<SceneObject>> ShownIn(std::string_view container) const;

    /// The point of the world that an element of the interface covers.
    static Vec2 WorldPointOf(const SceneObject& element);

    TestPlayer player{*this};
};

}  // namespace Quorvel
