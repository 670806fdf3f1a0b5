#include <fmt/core.h>

#include "engine/game/bonuses/Bonus.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"

namespace Quorvel {
namespace {

/// A caster who, left idle, works one of three spells: "Cast1" to "Cast3", each with its bonus.
class Autolycus final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Autolycus>& schema) {
        schema.Field("idleTime", &Autolycus::idleTime);
        schema.Field("startCastTime", &Autolycus::startCastTime);
        schema.Field("bonuses", &Autolycus::bonuses).Required();
    }

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn("Idle")) {
            StartRoutine(Cast());
        }
    }

    // The spell takes effect even when something else has moved the caster meanwhile.
    Routine Cast() {
        co_await Seconds(idleTime);
        const int cast = Random::Range(1, 4);
        if (IsIn("Idle")) {
            levelObject->SetState(fmt::format("Cast{}", cast));
        }
        co_await Seconds(startCastTime);
        if (static_cast<size_t>(cast) <= bonuses.size() && bonuses[cast - 1]) {
            bonuses[cast - 1]->Activate();
        }
    }

    float idleTime = 0, startCastTime = 0;  // seconds of game time
    std::vector<Ref<Bonus>> bonuses;        // for the casts 1 to 3
};

REGISTER_CLASS(Autolycus);

}  // namespace
}  // namespace Quorvel
