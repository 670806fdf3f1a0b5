#pragma once

#include "engine/Namespaces.h"

namespace Vorlune::Common {

/// Tester mode: debug interfaces, cheat keys and tester tools act only while it is on.
class Cheats {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace Vorlune::Common
