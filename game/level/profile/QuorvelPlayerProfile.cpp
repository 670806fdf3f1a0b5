/*
 * Keeps a player's stars, resources, achievements and counters in memory and maps them to the
 * members of the save file. `Active` is the way in: it runs `Initialize` first, which picks the
 * folder and makes sure that a profile is there. The setters change only the object in memory, and
 * `Save` has the manager write it.
 */
#include "game/level/profile/QuorvelPlayerProfile.h"

#include <algorithm>

#include "engine/common/profiles/ProfileManager.h"
#include "platform/app/Application.h"
#include "platform/core/Strings.h"

namespace Quorvel {
namespace {

constexpr const char* postfix = "CE";

const ProfileClass<QuorvelPlayerProfile> profileClass;
ClassWide<bool> initialized;

// The word may stand anywhere and in any case: "Bonus_3" and "level2BONUS" both count.
bool IsBonusLevel(std::string_view levelName) {
    return LowerCase(std::string(levelName)).find("bonus") != std::string::npos;
}

}  // namespace

std::filesystem::path QuorvelPlayerProfile::ProfilesFolder() {
    const Folders& folders = Application::GetFolders();
    if (Application::IsOnPhone()) {
        return folders.persistentData / "saved" / postfix;
    }
    std::filesystem::path root = Application::GetPlatform() == PlatformKind::MacOS
                                     ? folders.documents / "Library" / "Application Support"
                                     : folders.applicationData;
    return root / "Nardex" / "PellamProduction" / Application::ProductName() / postfix;
}

void QuorvelPlayerProfile::Initialize() {
    // The flag is set before the work starts, because `Active` below calls `Initialize` again.
    // That inner call finds the flag set and returns at once instead of recursing without end.
    if (std::exchange(*initialized, true)) {
        return;
    }
    ProfileManager::SetProfilesPath(ProfilesFolder());
    Ref<ProfileManager> manager = ProfileManager::Instance();
    // Twice at most: a damaged file is set aside by the first attempt, and the second makes a new profile.
    for (int attempt = 0; attempt < 2 && !manager->GetActiveProfile(); ++attempt) {
        manager->SetActiveProfile<QuorvelPlayerProfile>("");
    }
    // Nobody has been asked yet whether a player without a name wants the tutorial.
    if (Ref<QuorvelPlayerProfile> player = Active();
        player && player->PlayerName().empty() && player->_levelResults.empty()) {
        player->SavePersistentResourceCount("tutorial", 1);
    }
}

Ref<QuorvelPlayerProfile> QuorvelPlayerProfile::Active() {
    Initialize();
    return ProfileManager::Instance()->GetActiveProfile<QuorvelPlayerProfile>();
}

void QuorvelPlayerProfile::Save() {
    // A copy, so that the name does not depend on the profile object while the manager works on
    // it.
    std::string name = Active()->PlayerName();
    ProfileManager::Instance()->SetActiveProfile<QuorvelPlayerProfile>(name);
}

// Counts stars earned, including those of levels not marked complete; `_starsConsumed` is not
// taken off.
int QuorvelPlayerProfile::TotalStarsCount() const {
    int total = 0;
    for (const LevelResult& result : _levelResults) {
        total += result.StarsCount();
    }
    return total;
}

// References from `GetLevelResult` are no longer valid after this. A new counter has to be added
// to the list here as well as to `MapMembers`.
void QuorvelPlayerProfile::ResetAllResults() {
    _levelResults.clear();
    _peristentResources.clear();
    _achievements.clear();
    for (int* counter :
         {&_starsConsumed, &_enemiesKilledBeast, &_enemiesKilledTentacles, &_enemiesKilledGoblin, &_enemiesKilledHermit,
          &_hiddenObjectsFound, &_sandglassUsed, &_completedBonusLevels, &_bonusesUsed, &_hardLevelsComplete}) {
        *counter = 0;
    }
}

LevelResult& QuorvelPlayerProfile::GetLevelResult(std::string_view levelName) {
    auto result = std::ranges::find(_levelResults, levelName, &LevelResult::LevelName);
    // A new result starts incomplete with 0 stars. Adding to the end of a deque leaves references
    // to its other elements valid, so a caller may hold one result while asking for another; a
    // vector would break that when it grows.
    return result == _levelResults.end() ? _levelResults.emplace_back(std::string(levelName)) : *result;
}

std::vector<LevelResult> QuorvelPlayerProfile::GetLevelResults(int stars) const {
    std::vector<LevelResult> results;
    std::ranges::copy_if(_levelResults, std::back_inserter(results), [stars](const LevelResult& result) {
        // For `stars` = 2, a complete level with 3 stars passes, while one with 3 stars that is
        // not marked complete does not.
        return result.Complete() && result.StarsCount() >= stars;
    });
    return results;
}

std::vector<LevelResult> QuorvelPlayerProfile::GetBonusLevelResults(int stars) const {
    std::vector<LevelResult> results = GetLevelResults(stars);
    std::erase_if(results, [](const LevelResult& result) { return !IsBonusLevel(result.LevelName()); });
    return results;
}

float QuorvelPlayerProfile::GetPersistentResourceCount(std::string_view name) const {
    return CountIn(_peristentResources, name);
}

void QuorvelPlayerProfile::SavePersistentResourceCount(std::string_view name, float count) {
    SetCountIn(_peristentResources, name, count);
}

int QuorvelPlayerProfile::GetPersistentResourcesCount(std::string_view part) const {
    float sum = 0;
    for (const PeristentResource& amount : _peristentResources) {
        // Each amount is cut to its whole part before it is added: 1.6 and 1.6 give 2, where
        // cutting the sum of 3.2 would give 3.
        sum += amount.Name().find(part) == std::string::npos ? 0 : std::trunc(amount.Count());
    }
    return TruncateToInt(sum);
}

bool QuorvelPlayerProfile::IsAchievementComplete(std::string_view name) const {
    return std::ranges::find(_achievements, name) != _achievements.end();
}

void QuorvelPlayerProfile::CompleteAchievement(std::string_view name) {
    // Keeps the names unique, so `GetAchievementsCount` counts an achievement once however often
    // it is reported.
    if (!IsAchievementComplete(name)) {
        _achievements.emplace_back(name);
    }
}

// The strings are the names under which the save file holds the values. A field can be renamed in
// the code, but a changed string would no longer match files already saved.
void QuorvelPlayerProfile::MapMembers(Nrbf::Members& members) {
    members.Map("_starsConsumed", _starsConsumed);
    members.Map("_gameMode", _gameMode);
    members.Map("_levelResults", _levelResults);
    members.Map("_peristentResources", _peristentResources);
    members.Map("_achievements", _achievements);
    members.Map("_enemiesKilledBeast", _enemiesKilledBeast);
    members.Map("_enemiesKilledTentacles", _enemiesKilledTentacles);
    members.Map("_enemiesKilledGoblin", _enemiesKilledGoblin);
    members.Map("_enemiesKilledHermit", _enemiesKilledHermit);
    members.Map("_hiddenObjectsFound", _hiddenObjectsFound);
    members.Map("_sandglassUsed", _sandglassUsed);
    members.Map("_completedBonusLevels", _completedBonusLevels);
    members.Map("_bonusesUsed", _bonusesUsed);
    members.Map("_hardLevelsComplete", _hardLevelsComplete);
    // The base maps its own members; without this call they would be left out of the save.
    PlayerProfile::MapMembers(members);
}

}  // namespace Quorvel
