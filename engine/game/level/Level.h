#pragma once

#include <deque>
#include <vector>

#include "engine/common/events/EventManager.h"
#include "engine/game/debug/TesterMenu.h"
#include "engine/game/level/LevelConfig.h"
#include "engine/game/level/LevelEvent.h"
#include "engine/game/level/LevelPointer.h"
#include "engine/game/objects/LevelObject.h"

namespace Vorlune::Game {

class Bonus;

/// The centre of a level scene: its clock, its counters, its enabled objects, its active bonuses and its end.
///
/// The game derives its own level from this one, so in other scenes there is no instance.
class Level : public SceneSingleton<Level> {
public:
    static void Describe(Schema<Level>& schema);

    const Ref<LevelConfig>& GetLevelConfig() const { return _levelConfig; }
    bool IsTaskAllowed(Ref<Task> task) const;

    float CurrentLevelTime() const { return _currentLevelTime; }
    void SetCurrentLevelTime(float seconds) { _currentLevelTime = seconds; }

    /// The clock runs while the level is started. Each start is announced, a stop is not.
    bool Started() const { return _started; }
    void SetStarted(bool started);

    /// A pause stops time and sound. Each call is announced, also one that changes nothing.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused);

    /// Won or failed.
    bool Complete() const { return _complete; }

    bool IgnoreMouse() const { return _ignoreMouse; }
    void SetIgnoreMouse(bool ignore) { _ignoreMouse = ignore; }

    // The enabled level objects, in the order of their enabling. A search by tags wants all of the tags.

    const std::vector<Ref<LevelObject>>& LevelObjects() const { return _levelObjects; }
    int GetLevelObjectsCountByTags(Tags tags) const;
    Ref<LevelObject> GetLevelObjectByTags(Tags tags) const;
    void GetLevelObjectsByTags(Tags tags, std::vector<Ref<LevelObject>>& found) const;

    // Resources

    const std::deque<LimitedResourceValue>& OnLevelResources() const { return _onLevelResources; }

    /// A resource without a counter gets one, empty and unlimited.
    LimitedResourceValue& GetLevelResource(Ref<Resource> resource);
    float GetResourceCount(Ref<Resource> resource);
    int GetResourceLimit(Ref<Resource> resource) { return GetLevelResource(resource).ResourceLimit(); }

    /// Adds `count`, within 0 and the limit, unless a bonus freezes the resource.
    void ModifyResourceCount(Ref<Resource> resource, float count);
    void ModifyResourceCount(const ResourceValue& value) { ModifyResourceCount(value.GetResource(), value.Count()); }
    void ModifyResourceLimit(Ref<Resource> resource, int limitModifier);

    // Bonuses

    /// A `LevelTimeBonus` gives its time back and is not kept.
    void AddBonus(Ref<Bonus> bonus);
    void RemoveBonus(Ref<Bonus> bonus);

    template <class T>
    std::vector<Ref<T>> GetBonuses() const {
        std::vector<Ref<T>> ofKind;
        for (const Ref<Bonus>& bonus : _bonuses) {
            if (Ref<T> match = bonus.As<T>()) {
                ofKind.push_back(match);
            }
        }
        return ofKind;
    }

protected:
    Level() = default;

    void Init() override;
    void HandleFrame() override;
    void HandleDestroyed() override;

private:
    void HandleDebugInterface() override { _testerMenu.Run(*this); }
    void OnLevelObjectEvent(const LevelObjectEvent& event);
    void OnLevelConditionEvent(const LevelConditionEvent& event);
    bool IsFrozen(Ref<Resource> resource, float count) const;

    Ref<LevelConfig> _levelConfig;

    float _currentLevelTime = 0;  // seconds
    bool _started = false;
    bool _complete = false;
    bool _paused = false;
    bool _ignoreMouse = false;
    std::vector<Ref<LevelObject>> _levelObjects;
    std::vector<Ref<Bonus>> _bonuses;
    std::deque<LimitedResourceValue> _onLevelResources;  // a listener may add one while another is announced
    LevelPointer _pointer;
    TesterMenu _testerMenu;
};

}  // namespace Vorlune::Game
