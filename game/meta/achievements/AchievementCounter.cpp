/*
 * Turns what happens in a level into achievements. Completed tasks, resource counts, found objects
 * and the end of the level reach their own handlers, which reduce each case to a yes or no for
 * CompleteIf; CompleteAchievement then marks the profile and queues the key. The queue is shown
 * once the level is completed, after SaveAndShow has saved the profile. Kill counts and other
 * progress are kept in the profile, the queue in the counter itself.
 */
#include <queue>

#include "engine/game/tasks/TaskInQueue.h"
#include "game/level/QuorvelLevel.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/meta/achievements/AchievementWindowsController.h"
#include "game/meta/achievements/Achievements.h"
#include "game/meta/finds/HiddenObjectSets.h"
#include "game/meta/finds/MetaObject.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {
namespace {

using enum Achievements;

struct Milestone {
    int count;
    Achievements achievement;
};

constexpr Milestone threeStarMilestones[] = {{5, QV_THREE_STARS_LEVELS_COMPLETE_5},
                                             {15, QV_THREE_STARS_LEVELS_COMPLETE_15},
                                             {60, QV_THREE_STARS_LEVELS_COMPLETE_ALL}};

constexpr Milestone artifactMilestones[] = {{1, QV_HIDDEN_OBJECTS_FOUND_1},
                                            {3, QV_HIDDEN_OBJECTS_FOUND_3},
                                            {5, QV_HIDDEN_OBJECTS_FOUND_5},
                                            {8, QV_HIDDEN_OBJECTS_FOUND_8}};

// Compared with LevelNum() as text, so each number must be written exactly as the level config has
// it.
constexpr std::pair<std::string_view, Achievements> levelAchievements[] = {
    {"10", QV_COMPLETE_LEVEL_10}, {"20", QV_COMPLETE_LEVEL_20}, {"30", QV_COMPLETE_LEVEL_30},
    {"39", QV_COMPLETE_LEVEL_39}, {"40", QV_COMPLETE_LEVEL_40}, {"49", QV_COMPLETE_LEVEL_49},
    {"59", QV_COMPLETE_LEVEL_59}, {"60", QV_COMPLETE_LEVEL_60}};

// Pairs the getter and setter of one kill count in the profile with its achievement, so that
// CountKill serves every kind of enemy.
struct Enemy {
    int (QuorvelPlayerProfile::*killed)() const;
    void (QuorvelPlayerProfile::*setKilled)(int);
    Achievements achievement;
};

using Record = QuorvelPlayerProfile;
constexpr Enemy enemies[] = {
    {&Record::EnemiesKilledBeast, &Record::SetEnemiesKilledBeast, QV_ENEMIES_KILLED_BEAST},
    {&Record::EnemiesKilledTentacles, &Record::SetEnemiesKilledTentacles, QV_ENEMIES_KILLED_TENTACLES},
    {&Record::EnemiesKilledGoblin, &Record::SetEnemiesKilledGoblin, QV_ENEMIES_KILLED_GOBLIN},
    {&Record::EnemiesKilledHermit, &Record::SetEnemiesKilledHermit, QV_ENEMIES_KILLED_HERMIT}};

constexpr int killsNeeded = 10;
constexpr std::string_view gateLevel = "40";
constexpr float gateLevers = 2;
constexpr float plenty = 100;

}  // namespace

/// Watches a level for achievements. When the level ends it saves the profile and has the new ones shown.
class AchievementCounter final : public Behaviour {
public:
    static void Describe(Schema<AchievementCounter>& schema) {
        schema.Field("killEnemyTasks", &AchievementCounter::killEnemyTasks)
            .Required()
            .Check([](AchievementCounter& counter, const Node& value) {
                // OnTaskEvent uses an index into killEnemyTasks for enemies as well: a fifth task
                // would read past the table, and with three the last enemy would go uncounted.
                // Only the number is checked here, not the order.
                if (counter.killEnemyTasks.size() != std::size(enemies)) {
                    value.Expected("four tasks: for a beast, tentacles, a goblin and a hermit");
                }
            });
        schema.Field("removeCursedTree2Task", &AchievementCounter::removeCursedTree2Task).Required();
        schema.Field("leverResource", &AchievementCounter::leverResource).Required();
        schema.Field("collectableResources", &AchievementCounter::collectableResources);
    }

    void CompleteAchievement(const std::string& key) {
        // The profile is asked first, because a condition can stay true after it is first met and
        // come here again with later events. Only a new key joins the queue.
        if (!profile->IsAchievementComplete(key)) {
            completedAchievements.push(key);
            profile->CompleteAchievement(key);
            Log::Info("Achievement {} completed!", key);
        }
    }

private:
    void HandleStarted() override {
        // Both are set before the listeners are added, since the handlers use them without a test.
        profile = QuorvelPlayerProfile::Active();
        levelConfig = QuorvelLevelConfig::Current();
        Listen(this, &AchievementCounter::OnTaskEvent);
        Listen(this, &AchievementCounter::OnResourceEvent);
        MetaObject::HiddenObjectFoundHandler.Add(this, &AchievementCounter::OnHiddenObjectFound);
        QuorvelLevel::LevelCompletedHandler.Add(this, &AchievementCounter::OnLevelCompleted);
    }

    void OnTaskEvent(const TaskInQueueEvent& event) {
        if (event.EventSubtype() != TaskManagerEventType::TaskComplete) {
            return;
        }
        const Ref<Task>& task = event.Target()->GetTask();
        for (size_t i = 0; i < killEnemyTasks.size(); ++i) {
            if (task == killEnemyTasks[i]) {
                CountKill(enemies[i]);
            }
        }
        CompleteIf(task == removeCursedTree2Task, QV_SPECIAL_SAVE_TREE);
    }

    void CountKill(const Enemy& enemy) {
        // The total is read from the profile and written back. A stored 9 becomes 10 and earns the
        // achievement; at 11 the condition still holds, and CompleteAchievement turns the repeat
        // away.
        const int killed = (*profile.*enemy.killed)() + 1;
        (*profile.*enemy.setKilled)(killed);
        CompleteIf(killed >= killsNeeded, enemy.achievement);
    }

    void OnResourceEvent(const ResourceValueEvent& event) {
        const Ref<Resource>& resource = event.Target()->GetResource();
        const float count = event.Target()->Count();
        // All three must hold at the same event: a lever count of 2 in level "40" earns it, the
        // same count elsewhere does not.
        CompleteIf(resource == leverResource && count >= gateLevers && levelConfig->LevelNum() == gateLevel,
                   QV_SPECIAL_OPEN_GATES);
        CompleteIf(count > plenty && std::ranges::count(collectableResources, resource), QV_SPECIAL_COLLECT_100_RES);
    }

    void OnHiddenObjectFound(const std::string&) {
        profile->SetHiddenObjectsFound(profile->HiddenObjectsFound() + 1);
        auto isWhole = [](const HiddenObjectSet& set) {
            return ResourceMarket::HavePersistentResource(set.name, set.size);
        };
        // The milestones go by whole sets, not by single finds: with three sets whole, those for 1
        // and 3 are reached and that for 5 is not.
        CompleteReached(artifactMilestones, std::ranges::count_if(hiddenObjectSets, isWhole));
    }

    void OnLevelCompleted(int stars) {
        // Fetched anew, so the end of the level is credited to the profile that is active now.
        profile = QuorvelPlayerProfile::Active();
        if (levelConfig->IsBonus()) {
            profile->SetCompletedBonusLevels(profile->CompletedBonusLevels() + 1);
        }
        CompleteReached(threeStarMilestones, std::ssize(profile->GetLevelResults(3)));
        for (auto [levelNum, achievement] : levelAchievements) {
            CompleteIf(levelConfig->LevelNum() == levelNum, achievement);
        }
        StartRoutine(SaveAndShow(stars));
    }

    Routine SaveAndShow(int stars) {
        co_await EndOfFrame();  // the event that won the level has yet to get here, and may earn an achievement too
        QuorvelPlayerProfile::Save();
        // The exchange hands over the keys and leaves an empty queue, so none is handed over
        // twice. On Easy the window is given 3 stars whatever was won; otherwise a 2 stays a 2.
        World::Find<AchievementWindowsController>()->ShowAchievements(
            std::exchange(completedAchievements, {}), profile->GameMode() == Difficulty::Easy ? 3 : stars);
    }

    void CompleteReached(std::span<const Milestone> milestones, ptrdiff_t count) {
        for (const Milestone& milestone : milestones) {
            CompleteIf(count >= milestone.count, milestone.achievement);
        }
    }

    void CompleteIf(bool reached, Achievements achievement) {
        if (reached) {
            // The profile knows an achievement by the text from NameOf. If that text changed, one
            // already earned would be looked up under a key the profile does not have.
            CompleteAchievement(std::string(NameOf(achievement)));
        }
    }

    std::vector<Ref<Task>> killEnemyTasks;  // in the order of `enemies`
    Ref<Task> removeCursedTree2Task;
    Ref<Resource> leverResource;
    std::vector<Ref<Resource>> collectableResources;

    std::queue<std::string> completedAchievements;  // in this level
    Ref<QuorvelPlayerProfile> profile;
    Ref<QuorvelLevelConfig> levelConfig;
};

REGISTER_CLASS(AchievementCounter);

}  // namespace Quorvel
