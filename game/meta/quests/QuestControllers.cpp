/*
 * Turns level events into quest counts through three independent listeners: finished tasks,
 * activated bonuses and gains of a resource. Each starts listening when its object starts, filters
 * the events by subtype and target, and passes what is left to its quest table, which decides
 * about stages and pay.
 */
#include "engine/common/events/EventManager.h"
#include "engine/game/bonuses/Bonus.h"
#include "engine/game/level/Level.h"
#include "engine/game/resources/ResourceValue.h"
#include "engine/game/tasks/TaskInQueue.h"
#include "game/meta/quests/QuestTable.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

// What a level counts for the quests.

namespace Quorvel {

/// Counts the finished tasks of some kinds.
class QuestController final : public Behaviour {
public:
    static void Describe(Schema<QuestController>& schema) {
        schema.Field("quest", &QuestController::quest).Required();
        schema.Field("acceptableTasks", &QuestController::acceptableTasks);
    }

private:
    void HandleStarted() override { Listen(this, &QuestController::OnTaskEvent); }

    void OnTaskEvent(const TaskInQueueEvent& event) {
        // Only a task found in the list counts. One listed twice still adds 1, and an empty list
        // counts nothing.
        if (event.EventSubtype() == TaskManagerEventType::TaskComplete &&
            std::ranges::count(acceptableTasks, event.Target()->GetTask()) > 0) {
            quest->AddCount(1);
            Log::Info("{} add quest count", Owner().Name());
        }
    }

    Ref<QuestTable> quest;
    std::vector<Ref<Task>> acceptableTasks;
};

REGISTER_CLASS(QuestController);

/// Counts the bonuses of some kinds that the player fires.
class QuestControllerBonuses final : public Behaviour {
public:
    static void Describe(Schema<QuestControllerBonuses>& schema) {
        schema.Field("quest", &QuestControllerBonuses::quest).Required();
        schema.Field("acacceptableBonuses", &QuestControllerBonuses::acacceptableBonuses);
    }

private:
    void HandleStarted() override { Listen(this, &QuestControllerBonuses::OnBonusEvent); }

    void OnBonusEvent(const BonusEvent& event) {
        // The subtype is checked too, so other events about the same bonus add nothing.
        if (event.EventSubtype() == BonusEventType::Activated &&
            std::ranges::count(acacceptableBonuses, event.Target()) > 0) {
            quest->AddCount(1);
        }
    }

    Ref<QuestTable> quest;
    std::vector<Ref<Bonus>> acacceptableBonuses;
};

REGISTER_CLASS(QuestControllerBonuses);

/// Counts what the level gains of a resource, in whole units; spending never counts back.
class QuestControllerResources final : public Behaviour {
public:
    static void Describe(Schema<QuestControllerResources>& schema) {
        schema.Field("quest", &QuestControllerResources::quest).Required();
        schema.Field("targetResource", &QuestControllerResources::targetResource).Required();
    }

private:
    void HandleStarted() override {
        // What the level already holds at this point is the baseline and does not count as gained.
        // It must be set before listening begins, or the first event would be measured from 0.
        oldCount = static_cast<int>(Level::Instance()->GetResourceCount(targetResource));
        Listen(this, &QuestControllerResources::OnResourceValue);
    }

    void OnResourceValue(const ResourceValueEvent& event) {
        if (event.EventSubtype() != ResourceValueEventType::ResourceValueChanged ||
            event.Target()->GetResource() != targetResource) {
            return;
        }
        // The running total is cut to whole units, not each change, so small gains add up: from
        // 1.6 to 2.2 the whole count goes from 1 to 2 and adds 1.
        const int count = static_cast<int>(event.Target()->Count());
        if (int gained = count - oldCount; gained > 0) {
            quest->AddCount(gained);
        }
        // Moves the baseline after a loss as well. From 5 to 8 adds 3, from 8 down to 6 adds
        // nothing, and from 6 to 9 adds 3 again.
        oldCount = count;
    }

    Ref<QuestTable> quest;
    Ref<Resource> targetResource;
    int oldCount = 0;
};

REGISTER_CLASS(QuestControllerResources);

}  // namespace Quorvel
