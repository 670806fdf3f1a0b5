#pragma once

#include "engine/Namespaces.h"

// The game sees the names of the layers below it unqualified.

namespace Telvane::EditionsUpgrade {
using namespace Vorlune::Game;
}

namespace Quorvel {
using namespace Telvane::EditionsUpgrade;
}
