#pragma once

#include <deque>
#include <filesystem>

#include "engine/common/profiles/PlayerProfile.h"
#include "game/level/profile/LevelResult.h"
#include "game/meta/achievements/Achievements.h"

namespace Quorvel {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

/// All of a player's progress. Changes stay in memory until `Save`.
class QuorvelPlayerProfile final : public PlayerProfile {
public:
    /// Sets the folder of the profiles and sees that one is active, the nameless one if need be. Acts once a run.
    static void Initialize();

    /// Where the profiles of this platform are kept.
    static std::filesystem::path ProfilesFolder();

    static Ref<QuorvelPlayerProfile> Active();

    /// Writes the active profile.
    static void Save();

    Difficulty GameMode() const { return static_cast<Difficulty>(_gameMode); }
    void SetGameMode(Difficulty mode) { _gameMode = static_cast<int>(mode); }

    int TotalStarsCount() const;
    int StarsConsumed() const { return _starsConsumed; }
    void ConsumeStars(int count) { _starsConsumed += count; }

    /// The name, the settings and the game mode stay.
    void ResetAllResults();

    /// Asking for a result makes it.
    LevelResult& GetLevelResult(std::string_view levelName);
    const std::deque<LevelResult>& GetLevelResults() const { return _levelResults; }

    /// The complete ones with at least that many stars.
    std::vector<LevelResult> GetLevelResults(int stars) const;
    std::vector<LevelResult> GetBonusLevelResults(int stars = 0) const;

    float GetPersistentResourceCount(std::string_view name) const override;
    void SavePersistentResourceCount(std::string_view name, float count) override;

    /// The sum of the whole parts of all amounts whose names contain `part`.
    int GetPersistentResourcesCount(std::string_view part) const;

    int GetAchievementsCount() const { return static_cast<int>(_achievements.size()); }
    bool IsAchievementComplete(std::string_view name) const;
    bool IsAchievementComplete(Achievements achievement) const { return IsAchievementComplete(NameOf(achievement)); }
    void CompleteAchievement(std::string_view name);

    // Counted for the achievements

    int EnemiesKilledBeast() const { return _enemiesKilledBeast; }
    void SetEnemiesKilledBeast(int count) { _enemiesKilledBeast = count; }
    int EnemiesKilledTentacles() const { return _enemiesKilledTentacles; }
    void SetEnemiesKilledTentacles(int count) { _enemiesKilledTentacles = count; }
    int EnemiesKilledGoblin() const { return _enemiesKilledGoblin; }
    void SetEnemiesKilledGoblin(int count) { _enemiesKilledGoblin = count; }
    int EnemiesKilledHermit() const { return _enemiesKilledHermit; }
    void SetEnemiesKilledHermit(int count) { _enemiesKilledHermit = count; }
    int HiddenObjectsFound() const { return _hiddenObjectsFound; }
    void SetHiddenObjectsFound(int count) { _hiddenObjectsFound = count; }
    int SandglassUsed() const { return _sandglassUsed; }
    void SetSandglassUsed(int count) { _sandglassUsed = count; }
    int CompletedBonusLevels() const { return _completedBonusLevels; }
    void SetCompletedBonusLevels(int count) { _completedBonusLevels = count; }
    int BonusesUsed() const { return _bonusesUsed; }
    void SetBonusesUsed(int count) { _bonusesUsed = count; }
    int HardLevelsComplete() const { return _hardLevelsComplete; }
    void SetHardLevelsComplete(int count) { _hardLevelsComplete = count; }

    Nrbf::ClassName SavedClass() const override { return {"Profile.QuorvelPlayerProfile", GameLibrary}; }
    void MapMembers(Nrbf::Members& members) override;

private:
    int _starsConsumed = 0;
    int _gameMode = static_cast<int>(Difficulty::Normal);
    std::deque<LevelResult> _levelResults;
    std::vector<PeristentResource> _peristentResources;  // in place of the base's list, which is saved empty
    std::vector<std::string> _achievements;
    int _enemiesKilledBeast = 0;
    int _enemiesKilledTentacles = 0;
    int _enemiesKilledGoblin = 0;
    int _enemiesKilledHermit = 0;
    int _hiddenObjectsFound = 0;
    int _sandglassUsed = 0;
    int _completedBonusLevels = 0;
    int _bonusesUsed = 0;
    int _hardLevelsComplete = 0;
};

}  // namespace Quorvel
