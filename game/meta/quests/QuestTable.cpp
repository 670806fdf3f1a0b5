/*
 * Keeps a quest's progress in the player profile and pays out when a stage is reached. The count
 * and the stage are two persistent amounts, so nothing about progress lives in the table itself.
 * Adding to the count checks the lock, compares with the current stage's target, pays, moves to
 * the next stage and stores the new count.
 */
#include "game/meta/quests/QuestTable.h"

#include <fmt/format.h>

#include "engine/common/localization/Locale.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace Quorvel {
namespace {

QuorvelPlayerProfile& Profile() {
    QuorvelPlayerProfile::Initialize();
    return *QuorvelPlayerProfile::Active();
}

int WholeAmount(std::string_view name) {
    return static_cast<int>(Profile().GetPersistentResourceCount(name));
}

}  // namespace

REGISTER_CLASS(QuestTable);

void QuestTable::Describe(Schema<QuestTable>& schema) {
    // Serves both as the text key and as the profile name of the count, so renaming a quest leaves
    // its stored count behind.
    schema.Field("questName", &QuestTable::questName).Required().Names(LocalizationKey);
    schema.Field("achievements", &QuestTable::achievements);
    schema.Field("moneyResource", &QuestTable::moneyResource).Required();
    schema.Field("targetCount", &QuestTable::targetCount);
    schema.Field("reward", &QuestTable::reward);
    schema.Field("icon", &QuestTable::icon);
    schema.Finish(&QuestTable::CheckStages);
}

void QuestTable::CheckStages(const Node& node) {
    // Both lists are indexed by the same stage, so their lengths must match. An empty list would
    // also leave the stage clamp without a valid range.
    if (targetCount.empty() || targetCount.size() != reward.size()) {
        node.Fail("a quest needs stages, with a target count and a reward each");
    }
    if (std::ranges::any_of(targetCount, [](int target) { return target <= 0; })) {
        node.Fail("each stage's target count must be above 0");
    }
}

int QuestTable::GetUnlockedAchievementsCount() const {
    return static_cast<int>(std::ranges::count_if(
        achievements, [](Achievements achievement) { return Profile().IsAchievementComplete(achievement); }));
}

// A quest with no achievements listed is open from the start, as 0 equals 0.
bool QuestTable::IsUnlocked() const {
    return GetUnlockedAchievementsCount() == static_cast<int>(achievements.size());
}

// Returns the reward paid, or 0. With a target of 10 and a count of 8, adding 5 makes 13: the
// stage pays, the count restarts at 0 and the surplus 3 is dropped. One call therefore finishes at
// most one stage. A locked quest stores nothing.
int QuestTable::AddCount(int delta) {
    if (!IsUnlocked()) {
        return 0;
    }
    int count = GetCount() + delta;
    const int stage = GetState();
    int paid = 0;
    if (count >= targetCount.at(stage)) {
        GiveMoney(stage);
        NextState();
        count = 0;
        // Uses the stage read before the move, so the result matches the sum just paid.
        paid = reward.at(stage);
    }
    Profile().SavePersistentResourceCount(questName, static_cast<float>(count));
    return paid;
}

int QuestTable::GetState() const {
    // A stage beyond the list, from an older quest that had more of them, counts as the last.
    return std::clamp(WholeAmount(StateName()), 0, static_cast<int>(targetCount.size()) - 1);
}

int QuestTable::GetCount() const {
    return WholeAmount(questName);
}

float QuestTable::GetProgress() const {
    return static_cast<float>(Profile().GetPersistentResourceCount(questName)) / static_cast<float>(GetTargetCount());
}

std::string QuestTable::GetStringState() const {
    return fmt::format("{} / {}", GetCount(), GetTargetCount());
}

void QuestTable::GiveMoney(int state) {
    const int paid = reward.at(state);
    Log::Error("GiveMoney {}", paid);
    Profile().SavePersistentResourceCount(moneyResource->Name(),
                                          static_cast<float>(WholeAmount(moneyResource->Name()) + paid));
    // Raised after the money is stored, so a listener that reads the profile finds the new sum.
    QuestHandler.Raise(paid, icon);
}

// The last stage has no successor and stays current, so filling its target again pays its reward
// again.
void QuestTable::NextState() {
    if (const int stage = GetState(); stage < static_cast<int>(targetCount.size()) - 1) {
        Profile().SavePersistentResourceCount(StateName(), static_cast<float>(stage + 1));
    }
}

}  // namespace Quorvel
