/*
 * Builds the testers' cheats and does their work on the active profile, the running level and the
 * stored preferences. ProjectCheats pairs a title, a list of scene names and a command for each
 * cheat; ScenesCheat compares those names with the active scene, and its Execute checks again
 * before it runs the command. The commands that change level results do so through the active
 * profile and then reload the scene, so that it starts again from the changed results.
 */
#include "game/editions/ProjectCheats.h"

#include <algorithm>
#include <ranges>

#include "engine/common/events/EventManager.h"
#include "engine/common/profiles/ProfileManager.h"
#include "engine/game/level/Level.h"
#include "engine/game/level/LevelEvent.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/app/Scenes.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"

namespace Telvane::EditionsUpgrade {
namespace {

using Quorvel::QuorvelPlayerProfile;

// Ranges of different lengths are unequal, so "level 1" matches "Level 1" but not "Level 10". The
// parameters are unsigned because std::tolower is undefined for negative values, which a plain
// char may hold for bytes above 127.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

void CompleteWithThreeStars(Quorvel::LevelResult& result) {
    result.SetComplete(true);
    result.SetStarsCount(3);
}

void ReloadScene() {
    Scenes::Load(Scenes::ActiveName());
}

/// A fresh player takes over, and the old one's file goes.
void DeleteProfileData() {
    // A copy, because the name is still needed after another profile has become active.
    const std::string old = QuorvelPlayerProfile::Active()->PlayerName();
    Ref<ProfileManager> profiles = ProfileManager::Instance();
    // Without a name there is nothing to delete, and the active profile stays as it is.
    if (old.empty()) {
        return;
    }
    std::string fresh;
    do {
        fresh = "Player" + std::to_string(Random::Range(1, 100));
    } while (fresh == old);  // else the new player would be the one deleted
    // The switch comes first, so that the profile being deleted is no longer the active one.
    profiles->SetActiveProfile<QuorvelPlayerProfile>(fresh);
    profiles->DeleteProfile<QuorvelPlayerProfile>(old);
}

void UnlockAllLevels() {
    Ref<QuorvelPlayerProfile> player = QuorvelPlayerProfile::Active();
    for (const std::string& level : ProjectScenes::Levels()) {
        // The result is a reference, so the change lands in the profile. Levels already completed
        // are skipped and keep their stars: one finished with a single star stays at one.
        if (Quorvel::LevelResult& result = player->GetLevelResult(level); !result.Complete()) {
            CompleteWithThreeStars(result);
        }
    }
    ReloadScene();
}

// Completes the first level, in the order of ProjectScenes::Levels, that has no result or an
// incomplete one. With levels 1 to 3 complete and no result for level 4, level 4 gets the three
// stars. When every level is complete, nothing changes and the scene is not reloaded.
void UnlockNextLevel() {
    Ref<QuorvelPlayerProfile> player = QuorvelPlayerProfile::Active();
    const auto& results = player->GetLevelResults();
    for (const std::string& level : ProjectScenes::Levels()) {
        auto found = std::ranges::find(results, level, &Quorvel::LevelResult::LevelName);
        if (found == results.end() || !found->Complete()) {
            CompleteWithThreeStars(player->GetLevelResult(level));
            ReloadScene();
            return;
        }
    }
}

void AddResources() {
    Ref<Level> level = World::Find<Level>();
    if (!level) {
        return;
    }
    // Gathered beforehand, so that the walk over the level's counters is finished before a counter
    // changes or an event goes out.
    std::vector<Ref<Resource>> resources;
    for (const LimitedResourceValue& counter : level->OnLevelResources()) {
        resources.push_back(counter.GetResource());
    }
    for (const Ref<Resource>& resource : resources) {
        LimitedResourceValue& counter = level->GetLevelResource(resource);
        counter.SetCount(counter.Count() + 10);
        // The count is read back from the counter, so the event reports what the counter really
        // holds after the change. The event carries the address of this local, which lasts only
        // until the end of the loop's pass.
        const ResourceValue changed(resource, counter.Count());
        Dispatch(ResourceValueEvent(ResourceValueEventType::ResourceValueChanged, &changed));
    }
}

}  // namespace

// An empty list of names matches no scene, so such a cheat never runs.
bool ScenesCheat::IsExecutable() const {
    const std::string& active = Scenes::ActiveName();
    return std::ranges::any_of(_availableOnScenesNames,
                               [&](const std::string& name) { return SameName(name, active); });
}

std::vector<std::string> ProjectScenes::Levels() {
    std::vector<std::string> levels;
    for (int number = 1; number <= LEVELS_AMOUNT; ++number) {
        levels.push_back("Level " + std::to_string(number));
    }
    return levels;
}

std::vector<std::shared_ptr<ICheat>> ProjectCheats::GetCheats() const {
    std::vector<std::shared_ptr<ICheat>> cheats = GetCommonCheats();
    std::ranges::move(GetPellamCheats(), std::back_inserter(cheats));
    return cheats;
}

std::vector<std::shared_ptr<ICheat>> ProjectCheats::GetCommonCheats() const {
    const std::vector<std::string> menus = {_projectScenes.Menu, _projectScenes.LevelsSelector};
    const std::vector<std::string> map = {_projectScenes.LevelsSelector};
    const std::vector<std::string> levels = _projectScenes.Levels();
    return {
        std::make_shared<ScenesCheat>("Delete Preferences", menus,
                                      [] {
                                          // This also removes the stored answer to the rate-us
                                          // window and the device identifier of TestersFeatures.
                                          // The next call of DeviceIdentifier makes a new one,
                                          // which a tester list with the old one does not match.
                                          Preferences::DeleteAll();
                                          Preferences::Save();
                                      }),
        std::make_shared<ScenesCheat>("Delete profile data", menus, DeleteProfileData),
        std::make_shared<ScenesCheat>("Unlock all lvls", map, UnlockAllLevels),
        std::make_shared<ScenesCheat>("Unlock +1 lvl", map, UnlockNextLevel),
        std::make_shared<ScenesCheat>("Complete lvl", levels,
                                      [] { Dispatch(LevelEvent(LevelEventType::LevelComplete)); }),
        std::make_shared<ScenesCheat>("Get resources", levels, AddResources),
    };
}

}  // namespace Telvane::EditionsUpgrade
