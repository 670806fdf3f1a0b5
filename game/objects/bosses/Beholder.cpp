#include "game/objects/TriggeredLevelObject.h"
#include "game/objects/bosses/BeholderTarget.h"
#include "platform/content/Schema.h"
#include "platform/scene/World.h"

namespace Quorvel {
namespace {

/// A gazing boss: while it is in "Fire", whatever can be caught within its radius is caught.
class Beholder final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Beholder>& schema) { schema.Field("radius", &Beholder::radius); }

private:
    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn("Fire")) {
            targets.clear();
            for (const Ref<BeholderTarget>& target : World::FindAll<BeholderTarget>()) {
                if (target->IsTarget()) {
                    targets.push_back(target);
                }
            }
            StartRoutine(Gaze());
        }
    }

    // Each step is a new attempt, so luck is drawn anew as long as a target stays in reach.
    Routine Gaze() {
        while (IsIn("Fire")) {
            for (const Ref<BeholderTarget>& target : targets) {
                if (target && glm::distance(Vec2(Owner().Position()), Vec2(target->Owner().Position())) <= radius) {
                    target->Catch();
                }
            }
            co_await PhysicsStep();
        }
    }

    float radius = 0;  // world units
    std::vector<Ref<BeholderTarget>> targets;
};

REGISTER_CLASS(Beholder);

}  // namespace
}  // namespace Quorvel
