#include "engine/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/scene/Behaviour.h"

namespace Vorlune::Utils {

/// Does nothing, on purpose: fitting the screen is the game's business, not the engine's.
class ScreenSizeFitter final : public Behaviour {
public:
    static void FitScreen() {}
};

REGISTER_CLASS(ScreenSizeFitter);

}  // namespace Vorlune::Utils
