#pragma once

#include <string>
#include <vector>

#include "engine/game/resources/Resource.h"
#include "game/meta/achievements/Achievements.h"
#include "platform/content/Asset.h"
#include "platform/core/Hook.h"

namespace Platform {
class Node;
class Sprite;
}  // namespace Platform

namespace Quorvel {

/// A goal across levels that pays again and again: it opens with its achievements, counts in stages, and pays each
/// finished stage into a persistent resource. The count and the stage are kept in the profile under its name.
class QuestTable final : public Asset {
public:
    /// Raised with the reward and the quest's icon whenever a stage pays.
    static inline Hook<int, Ref<Platform::Sprite>> QuestHandler;

    static void Describe(Schema<QuestTable>& schema);

    const std::string& QuestName() const { return questName; }
    const std::vector<int>& TargetCount() const { return targetCount; }
    const std::vector<int>& Reward() const { return reward; }
    const Ref<Platform::Sprite>& Icon() const { return icon; }

    /// A quest without achievements is always open.
    bool IsUnlocked() const;
    int GetUnlockedAchievementsCount() const;

    /// The reward that this paid, or 0. A stage's surplus is dropped.
    int AddCount(int delta);

    int GetState() const;
    int GetCount() const;
    int GetTargetCount() const { return targetCount.at(GetState()); }
    int GetReward() const { return reward.at(GetState()); }
    float GetProgress() const;

    /// "3 / 10"
    std::string GetStringState() const;

    void GiveMoney(int state);

    /// The last stage repeats.
    void NextState();

private:
    void CheckStages(const Node& node);
    std::string StateName() const { return questName + "state"; }

    std::string questName;
    std::vector<Achievements> achievements;
    Ref<Resource> moneyResource;
    std::vector<int> targetCount;
    std::vector<int> reward;
    Ref<Platform::Sprite> icon;
};

}  // namespace Quorvel
