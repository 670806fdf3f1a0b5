/*
 * Draws on progress events of its own object's started work. A win sets the progress to 1 and
 * leaves the component in place for another draw, while a loss removes the component.
 */
#include "engine/game/components/work/WorkComponent.h"
#include "game/level/bonuses/Abilities.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Quorvel {
namespace {

/// With its ability, work on this object is sometimes done as soon as it starts. The first miss ends its luck.
class LuckyWork final : public Behaviour {
public:
    static void Describe(Schema<LuckyWork>& schema) { schema.Field("chance", &LuckyWork::chance); }

private:
    static constexpr const char* LUCKY_WORK = "LuckyWork";

    void HandleEnabled() override { Listen(this, &LuckyWork::OnWorkEvent); }
    void HandleDisabled() override { StopListening(this, &LuckyWork::OnWorkEvent); }

    void HandleStarted() override {
        workComponent = Owner().Get<WorkComponent>();
        SetEnabled(IsAbilityOn(LUCKY_WORK));
    }

    void OnWorkEvent(const WorkComponentEvent& event) {
        // Progress reported before WorkStarted() holds costs no draw, so it can't end the luck
        // early.
        if (event.EventSubtype() == WorkComponentEventType::WorkProgress && event.Target() == workComponent &&
            workComponent->WorkStarted()) {
            Roll(*workComponent);
        }
    }

    void Roll(WorkComponent& work) {
        if (Random::Range(0, 100) < chance) {
            work.SetWorkProgress(1);
            Log::Error("LUCKY_WORK");
        } else {
            // Destroys this behaviour and not its Owner(), so the object and its work go on. With
            // a chance of 30, a draw of 30 already ends here.
            Destroy();
        }
    }

    int chance = 0;  // percent
    Ref<WorkComponent> workComponent;
};

REGISTER_CLASS(LuckyWork);

}  // namespace
}  // namespace Quorvel
