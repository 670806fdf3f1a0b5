#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Telvane::EditionsUpgrade {

/// Stands where other editions continue the game. This edition only logs that it cannot.
class ContinueGame final : public Behaviour {
public:
    static void Describe(Schema<ContinueGame>& schema) { schema.Operation("Continue", &ContinueGame::Continue); }

private:
    void Continue() { Log::Error("Dont have correct define, please, fix this!"); }
};

REGISTER_CLASS(ContinueGame);

}  // namespace Telvane::EditionsUpgrade
