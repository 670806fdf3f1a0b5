#pragma once

#include "engine/game/bonuses/Bonus.h"

// The bonuses that change a rule of the whole level.

namespace Vorlune::Game {

class Task;

enum class LevelResourceFreezeBonusType { FreezeIncrease = 0, FreezeDecrease = 1, FreezeAll = 2 };

/// Drops changes of some resources.
class LevelResourceFreezeBonus final : public Bonus {
public:
    static void Describe(Schema<LevelResourceFreezeBonus>& schema);

    LevelResourceFreezeBonusType FreezeBonusType() const { return _freezeBonusType; }
    bool IsResourceAffected(Ref<Resource> resource) const;

private:
    LevelResourceFreezeBonusType _freezeBonusType = LevelResourceFreezeBonusType::FreezeIncrease;
    std::vector<Ref<Resource>> _affectedResources;
};

/// Sets the level's clock back, once.
class LevelTimeBonus final : public Bonus {
public:
    static void Describe(Schema<LevelTimeBonus>& schema);

    explicit LevelTimeBonus(float bonusTime = 0) : _bonusTime(bonusTime) {}

    float BonusTime() const { return _bonusTime; }

private:
    float _bonusTime;  // seconds
};

/// Changes how fast the level's clock runs, and nothing else's.
class LevelTimeSpeedBonus final : public Bonus {
public:
    static void Describe(Schema<LevelTimeSpeedBonus>& schema);

    float SpeedModifier() const { return _speedModifier; }

private:
    float _speedModifier = 1;
};

/// Scales every cost of some tasks, workers too.
class TaskCostReduceBonus final : public Bonus {
public:
    static void Describe(Schema<TaskCostReduceBonus>& schema);

    float CostModifier() const { return _costModifier; }
    bool IsTaskAffected(const Task& task) const;

private:
    float _costModifier = 1;
    std::vector<Ref<Task>> _affectedTasks;
};

}  // namespace Vorlune::Game
