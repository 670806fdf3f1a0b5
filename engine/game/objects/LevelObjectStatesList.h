#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Namespaces.h"

namespace Platform {
template <class T>
class Schema;
}

namespace Vorlune::Game {

/// The kind of name that level objects' states are, for the fields that name some.
constexpr std::string_view StatesListSelector = "state";

/// Names of level-object states. Written as a list, or as one name.
class LevelObjectStatesList {
public:
    static void Describe(Schema<LevelObjectStatesList>& schema);

    bool Contains(std::string_view name) const;
    const std::vector<std::string>& Names() const { return _levelObjectStateNames; }

private:
    std::vector<std::string> _levelObjectStateNames;
};

}  // namespace Vorlune::Game
