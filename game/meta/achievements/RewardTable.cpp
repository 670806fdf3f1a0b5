/*
 * Loads the rewards of achievements and turns them into a map by achievement name, which also
 * serves to find duplicates at load.
 */
#include "game/meta/achievements/RewardTable.h"

#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(RewardTable);

void RewardForAchievement::Describe(Schema<RewardForAchievement>& schema) {
    schema.Field("achievement", &RewardForAchievement::achievement).Required();
    schema.Field("reward", &RewardForAchievement::reward);
    schema.Key("achievement");
    schema.Shorthand("reward");
}

void RewardTable::Describe(Schema<RewardTable>& schema) {
    schema.Field("rewardForAchievements", &RewardTable::rewardForAchievements)
        .Check([](RewardTable& table, const Node& value) {
            // The map holds one entry for each name, so a repeat makes it smaller than the list:
            // three entries with one repeated give a map of two, and loading fails.
            if (table.GetDictionary().size() != table.rewardForAchievements.size()) {
                value.Fail("an achievement is listed twice");
            }
        });
}

std::map<std::string, float> RewardTable::GetDictionary() const {
    std::map<std::string, float> rewards;
    for (const RewardForAchievement& entry : rewardForAchievements) {
        rewards.emplace(NameOf(entry.Achievement()), static_cast<float>(entry.Reward()));
    }
    return rewards;
}

}  // namespace Quorvel
