#include <fmt/core.h>

#include "game/level/profile/ResourceMarket.h"
#include "platform/content/Schema.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {

/// Shows the sum of the persistent amounts whose names contain a word, out of fifty.
class HiddenObjectCounter final : public Behaviour {
public:
    static void Describe(Schema<HiddenObjectCounter>& schema) {
        schema.Field("resourceName", &HiddenObjectCounter::resourceName);
        schema.Field("counter", &HiddenObjectCounter::counter).Required();
    }

private:
    void HandleStarted() override {
        counter->SetText(fmt::format("{}/50", ResourceMarket::GetPersistentResources(resourceName)));
    }

    std::string resourceName = "HiddenObject";
    Ref<Text> counter;
};

REGISTER_CLASS(HiddenObjectCounter);

}  // namespace Quorvel
