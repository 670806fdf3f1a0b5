/*
 * Turns backpack, task and producer events into lists of resource amounts with a colour, and hands
 * them to one routine that brings up a figure for each. Each event starts a routine of its own, so
 * the figures of two events can overlap in time. The figures are pooled: they are taken from the
 * prefab cache here and give themselves back when their flight ends.
 */
#include <algorithm>

#include "engine/common/events/EventManager.h"
#include "engine/game/components/producers/ResourceValueProducerComponent.h"
#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/tasks/TaskInQueue.h"
#include "engine/utils/cache/PrefabsCache.h"
#include "game/editions/FixUIPellam.h"
#include "game/level/bonuses/BonusButton.h"
#include "game/level/counters/ResourceValueDrawerItem.h"
#include "game/level/marks/Placement.h"
#include "game/level/tooltip/TaskText.h"
#include "platform/content/Schema.h"
#include "platform/scene/World.h"

namespace Quorvel {

/// Floats figures over an object where resources are paid, refunded, delivered or produced.
class ResourceValueDrawer final : public Behaviour {
public:
    static void Describe(Schema<ResourceValueDrawer>& schema) {
        schema.Field("flightDuration", &ResourceValueDrawer::_flightDuration);
        schema.Field("secondsBetweenResources", &ResourceValueDrawer::_secondsBetweenResources);
        schema.Field("whiteList", &ResourceValueDrawer::_whiteList);
        schema.Field("resourceValueDrawerItemPrefab", &ResourceValueDrawer::_resourceValueDrawerItemPrefab).Required();
        schema.Field("bonusButton", &ResourceValueDrawer::bonusButton);
    }

private:
    void HandleCreated() override {
        // Among the level's objects with the task marks and the bars, so that the tutorial's panel is in front.
        World::Find<FixUIPellam>()->SetTransformToCanvas(Owner());
        _resourceValueDrawerItemCachable = _resourceValueDrawerItemPrefab->Get<CachablePrefab>();
        Listen(this, &ResourceValueDrawer::OnBackpackEvent);
        Listen(this, &ResourceValueDrawer::OnTaskQueued);
        Listen(this, &ResourceValueDrawer::OnResourceValueProducerEvent);
    }

    void OnBackpackEvent(const RunnerBackpackEvent& event) {
        if (event.Target()) {
            StartRoutine(Show(event.Resources(), event.Target()->GetLevelObject(), GREEN_COLOR));
        }
    }

    void OnTaskQueued(const TaskInQueueEvent& event) {
        // Queueing a task pays its costs, shown in red; cancelling it refunds the same costs,
        // shown in green. Other task events show nothing.
        const bool paid = event.EventSubtype() == TaskManagerEventType::TaskQueued;
        if (!paid && event.EventSubtype() != TaskManagerEventType::TaskCancelled) {
            return;
        }
        std::vector<ResourceValue> costs;
        for (const TaskCost& cost : event.Target()->ResourceCosts()) {
            costs.emplace_back(cost.GetResource(), static_cast<float>(cost.ResourceCount()));
        }
        StartRoutine(Show(std::move(costs), event.Target()->Target(), paid ? RED_COLOR : GREEN_COLOR));
    }

    void OnResourceValueProducerEvent(const ResourceValueProducerComponentEvent& event) {
        if (const auto& producer = event.Target()) {
            const std::span<const ResourceValue> made = producer->ResourceValues();
            // The span only views the producer's values, so they are copied into a vector that the
            // routine can keep across its waits.
            StartRoutine(Show({made.begin(), made.end()}, producer->GetLevelObject(), GREEN_COLOR));
        }
    }

    // Takes the amounts by value because the routine goes on after its caller has returned. The
    // colour is only a view, so the text behind it must outlive the routine.
    Routine Show(std::vector<ResourceValue> resources, Ref<LevelObject> target, std::string_view color) {
        if (!target) {
            co_return;
        }
        // Worked out once, before the first wait. Later figures start from the same place even if
        // the target has moved, and the target isn't touched again.
        const Placement parameters = GetParameters(*target);
        for (const ResourceValue& value : resources) {
            // Resources off the list are passed over without a wait, and an empty list shows
            // nothing. With 0.5 seconds between figures and the second of three resources off the
            // list, the figures come up at 0 and 0.5 seconds.
            if (std::ranges::count(_whiteList, value.GetResource()) > 0) {
                GetResourceDrawerItem(parameters)->Show(value, color, _flightDuration);
                co_await Seconds(_secondsBetweenResources);
            }
        }
    }

    Placement GetParameters(const LevelObject& target) const {
        return Placement::Of(target, _resourceValueDrawerItemPrefab, OneUnitUp);
    }

    // Gets a figure ready for its Show(), which reads both what is set here: its flight starts
    // from the current local position, and the bonus button decides whether a gain is doubled.
    // Both must therefore be set before Show(), also because a reused figure still has the
    // position where its last flight ended.
    Ref<ResourceValueDrawerItem> GetResourceDrawerItem(const Placement& parameters) {
        Ref<SceneObject> figure =
            PrefabsCache::Instance()->GetCachedInstanceForPrefab(_resourceValueDrawerItemCachable, &Owner());
        parameters.Apply(*figure);
        Ref<ResourceValueDrawerItem> item = figure->Get<ResourceValueDrawerItem>();
        item->SetBonusButton(bonusButton);
        return item;
    }

    float _flightDuration = 1;  // seconds
    float _secondsBetweenResources = 0;
    std::vector<Ref<Resource>> _whiteList;
    Ref<SceneObject> _resourceValueDrawerItemPrefab;
    Ref<BonusButton> bonusButton;

    Ref<CachablePrefab> _resourceValueDrawerItemCachable;
};

REGISTER_CLASS(ResourceValueDrawer);

}  // namespace Quorvel
