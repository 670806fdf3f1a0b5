#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/meta/achievements/Achievements.h"
#include "platform/content/Asset.h"

namespace Quorvel {

/// A list of them is written as `{QV_COMPLETE_LEVEL_10: 5}`.
class RewardForAchievement {
public:
    static void Describe(Schema<RewardForAchievement>& schema);

    Achievements Achievement() const { return achievement; }
    int Reward() const { return reward; }

private:
    Achievements achievement{};
    int reward = 0;
};

/// What each achievement is worth. A table that lists one twice does not load.
class RewardTable final : public Asset {
public:
    static void Describe(Schema<RewardTable>& schema);

    const std::vector<RewardForAchievement>& RewardForAchievements() const { return rewardForAchievements; }

    /// By the achievements' names.
    std::map<std::string, float> GetDictionary() const;

private:
    std::vector<RewardForAchievement> rewardForAchievements;
};

}  // namespace Quorvel
