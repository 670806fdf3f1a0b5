#pragma once

#include <optional>

#include "engine/game/level/LevelConfig.h"
#include "game/level/dialogs/Dialog.h"
#include "game/level/goals/LevelGoal.h"
#include "game/level/tutorial/Tutorial.h"

namespace Platform {
class Node;
}

namespace Vorlune::Game {
class Bonus;
}

namespace Quorvel {

class MomentaryBonus;

/// All that sets one level's rules apart from another's.
class QuorvelLevelConfig final : public LevelConfig {
public:
    static void Describe(Schema<QuorvelLevelConfig>& schema);

    /// That of the running level; empty in other scenes.
    static Ref<QuorvelLevelConfig> Current();

    /// As it is shown. That of a bonus level contains a "b".
    const std::string& LevelNum() const { return _levelNum; }

    /// Empty unless `LevelNum` is a whole number.
    std::optional<int> WholeLevelNum() const;

    /// The number of the level that a bonus level such as "3b" belongs to, and of any other: its digits alone.
    std::optional<int> LevelNumDigits() const;

    const std::string& LevelPrefixKey() const { return _levelPrefixKey; }
    bool IsBonus() const { return _isBonus; }

    // Seconds of level time
    float FourStarsTime() const { return _threeStarsTime - 10; }
    float ThreeStarsTime() const { return _threeStarsTime; }
    float TwoStarsTime() const { return _twoStarsTime; }
    float OneStarTime() const { return _oneStarTime; }

    std::vector<LevelGoal>& Goals() { return _winConditions; }
    const std::vector<Ref<Bonus>>& RestrictedBonuses() const { return _restrictedBonuses; }
    const std::vector<Ref<MomentaryBonus>>& RestrictedMomentaryBonuses() const { return _restrictedMomentaryBonuses; }

    const Ref<BaseTrigger>& LevelStartTrigger() const { return _levelStartTrigger; }
    const Ref<BaseTrigger>& LevelEndTrigger() const { return _levelEndTrigger; }
    const Ref<BaseTrigger>& ShowClickToStartTrigger() const { return _showClickToStartTrigger; }

    bool ResourcesAreLimited() const override { return false; }
    std::span<const std::string> CheatResourcesNames() const override { return _debugCheatResourcesNames; }
    Conditions WinConditions() override { return AsConditions(_winConditions); }
    Conditions LooseConditions() override { return {}; }
    Conditions Dialogs() override { return AsConditions(_dialogs); }
    Conditions Tutorials() override { return AsConditions(_tutorials); }
    Conditions BonusTriggers() override { return AsConditions(_bonusTaskTrigger); }

private:
    void CheckStarTimes(const Node& node);

    std::vector<std::string> _debugCheatResourcesNames{"Food", "Wood", "Iron", "Diamonds"};
    std::string _levelPrefixKey;
    std::string _levelNum;
    float _threeStarsTime = 0;
    float _twoStarsTime = 0;
    float _oneStarTime = 0;
    std::vector<LevelGoal> _winConditions;
    std::vector<LevelGoal> _bonusTaskTrigger;
    std::vector<Ref<Bonus>> _restrictedBonuses;
    std::vector<Ref<MomentaryBonus>> _restrictedMomentaryBonuses;
    std::vector<Dialog> _dialogs;
    std::vector<Tutorial> _tutorials;
    Ref<BaseTrigger> _levelStartTrigger;
    Ref<BaseTrigger> _levelEndTrigger;
    Ref<BaseTrigger> _showClickToStartTrigger;
    bool _isBonus = false;
};

}  // namespace Quorvel
