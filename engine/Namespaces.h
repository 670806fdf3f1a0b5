#pragma once

// Each layer sees the names of the layers below it unqualified.

namespace Platform {}

namespace Pellam {
using namespace Platform;
}

namespace Vorlune::Utils {
using namespace Platform;
}

namespace Vorlune::Common {
using namespace Utils;
}

namespace Vorlune::Game {
using namespace Common;
}
