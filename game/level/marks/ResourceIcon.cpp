/*
 * Shows on a worker the sprite of the resource it has just gathered, and hides it when the
 * backpack is emptied. Both steps are driven by events that may concern other workers, so each
 * handler first checks that the event is about its own. Listening lasts from enabling to
 * disabling.
 */
#include "engine/common/events/EventManager.h"
#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/components/work/WorkComponent.h"
#include "engine/game/components/worker/WorkerComponent.h"
#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

/// Shows on a worker what it carries home.
class ResourceIcon final : public Behaviour {
public:
    static void Describe(Schema<ResourceIcon>& schema) {
        schema.Field("spriteRenderer", &ResourceIcon::spriteRenderer).Required();
    }

private:
    void HandleEnabled() override {
        worker = Owner().Get<WorkerComponent>();
        levelObject = Owner().Get<LevelObject>();
        Listen(this, &ResourceIcon::OnAddResource);
        Listen(this, &ResourceIcon::OnBackpackEmptied);
    }

    void HandleDisabled() override {
        StopListening(this, &ResourceIcon::OnAddResource);
        StopListening(this, &ResourceIcon::OnBackpackEmptied);
    }

    void OnAddResource(const WorkComponentEvent& event) {
        const Ref<WorkComponent>& work = event.Target();
        // The event names the object worked on, not the worker. The two are matched through the
        // initiator of the worker's current task, so that task must still be current when the
        // event arrives.
        if (event.EventSubtype() != WorkComponentEventType::WorkComplete || !work || !worker->CurrentTask() ||
            worker->CurrentTask()->Initiator() != work->GetLevelObject() || !work->HasResorcesForWorker()) {
            return;
        }
        const std::vector<ResourceValue> yield =
            work->GetResourcesForWorker(work->GetLevelObject()->CurrentStateName());
        if (yield.empty()) {
            return;
        }
        // Only the first resource counts: a yield of two kinds shows the sprite of the first.
        const std::vector<Ref<Sprite>>& sprites = yield.front().GetResource()->GetSprite();
        // Returning here leaves the icon as it was, with its earlier sprite and visibility.
        if (sprites.empty() || !sprites.front()) {
            Log::Error("Resource sprite is null");
            return;
        }
        spriteRenderer->SetSprite(sprites.front());
        spriteRenderer->SetEnabled(true);
    }

    void OnBackpackEmptied(const RunnerBackpackEvent& event) {
        // Matched by level object, so another runner's emptied backpack doesn't hide this icon.
        if (event.Target() && event.Target()->GetLevelObject() == levelObject) {
            spriteRenderer->SetEnabled(false);
        }
    }

    Ref<SpriteRenderer> spriteRenderer;

    Ref<WorkerComponent> worker;
    Ref<LevelObject> levelObject;
};

REGISTER_CLASS(ResourceIcon);

}  // namespace Quorvel
