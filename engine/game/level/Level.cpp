/*
 * Runs a level from its config: advances the clock, keeps the resource counters, tracks enabled
 * objects and bonuses, and decides when the level is won or lost. Init subscribes to object and
 * condition events and fills the counters before it starts the config. After that, events drive
 * the object list and the ending, while HandleFrame drives the clock and the pointer. Resource
 * changes pass through freezes and limits and are then announced, except for persistent resources,
 * which live in the player's profile.
 */
#include "engine/game/level/Level.h"

#include <algorithm>
#include <cfloat>

#include "engine/common/Cheats.h"
#include "engine/common/profiles/ProfileManager.h"
#include "engine/game/bonuses/LevelBonuses.h"
#include "engine/game/debug/TimingDebugger.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace Vorlune::Game {
namespace {

auto HasTags(Tags tags) {
    return [tags](const Ref<LevelObject>& object) { return object->GetTagCollection().Contains(tags); };
}

template <class Range, class Value>
bool Holds(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != range.end();
}

}  // namespace

void Level::Describe(Schema<Level>& schema) {
    schema.Field("levelConfig", &Level::_levelConfig).Required();
}

void Level::Init() {
    // Ahead of the conditions' handlers, which count on finding the enabled objects up to date.
    Listen(this, &Level::OnLevelObjectEvent);
    Listen(this, &Level::OnLevelConditionEvent);
    // Taken by value on purpose: lifting the limit changes the level's own counter and not the one
    // in the config.
    for (LimitedResourceValue counter : _levelConfig->OnLevelResources()) {
        if (!_levelConfig->ResourcesAreLimited()) {
            counter.SetResourceLimit(LimitedResourceValue::unlimited);
        }
        _onLevelResources.push_back(counter);
    }
    // The listeners and counters are in place by now, so a condition that completes during the
    // start is already heard.
    _levelConfig->Start();
    if (Cheats::Enabled() || Application::IsInEditor()) {
        TimingDebugger::Instance();
    }
}

void Level::HandleDestroyed() {
    // A level that is not the singleton instance must not stop the config or touch the time scale,
    // which is global. The scale is reset because a pause or a tester's speed would otherwise
    // carry over into the next scene.
    if (IsInstance()) {
        Time::SetScale(1);
        _levelConfig->Stop();
    }
    SceneSingleton::HandleDestroyed();
}

void Level::HandleFrame() {
    if (_paused || _complete) {
        return;
    }
    if (_started) {
        float factor = 1;
        for (const auto& bonus : GetBonuses<LevelTimeSpeedBonus>()) {
            // Bonuses multiply: two modifiers of 0.5 give 0.25, so a frame of 0.02 seconds moves
            // the clock by 0.005.
            factor *= bonus->SpeedModifier();
        }
        _currentLevelTime += factor * Time::Delta();
    }
    // Outside the test for a started level, so the pointer also works before the clock runs.
    if (!_ignoreMouse) {
        _pointer.Route();
    }
}

bool Level::IsTaskAllowed(Ref<Task> task) const {
    return !Holds(_levelConfig->RestrictedTasks(), task);
}

void Level::SetStarted(bool started) {
    _started = started;
    if (started) {
        Dispatch(LevelEvent(LevelEventType::LevelStarted));
    }
}

void Level::SetPaused(bool paused) {
    AudioListener::SetPaused(paused);
    _paused = paused;
    Time::SetScale(paused ? 0 : 1);
    Dispatch(LevelEvent(paused ? LevelEventType::LevelPaused : LevelEventType::LevelUnpaused));
}

void Level::OnLevelConditionEvent(const LevelConditionEvent& event) {
    if (event.EventSubtype() != LevelConditionEventType::Complete) {
        return;
    }
    // One completed goal is not enough, all of them must be complete, while a single loose
    // condition ends the level. A condition found in both lists counts as a goal only.
    if (LevelConfig::Conditions goals = _levelConfig->WinConditions(); Holds(goals, event.Target().Get())) {
        if (std::ranges::all_of(goals, &LevelCondition::IsComplete)) {
            _complete = true;
            Dispatch(LevelEvent(LevelEventType::LevelComplete));
        }
    } else if (Holds(_levelConfig->LooseConditions(), event.Target().Get())) {
        Dispatch(LevelEvent(LevelEventType::LevelFailed));
        _complete = true;
    }
}

void Level::OnLevelObjectEvent(const LevelObjectEvent& event) {
    // A second Enabled for a listed object is ignored, which keeps the counts by tags right. An
    // object disabled and enabled again moves to the end.
    if (event.EventSubtype() == LevelObjectEventType::Enabled && !Holds(_levelObjects, event.Target())) {
        _levelObjects.push_back(event.Target());
    } else if (event.EventSubtype() == LevelObjectEventType::Disabled) {
        std::erase(_levelObjects, event.Target());
    }
}

int Level::GetLevelObjectsCountByTags(Tags tags) const {
    return static_cast<int>(std::ranges::count_if(_levelObjects, HasTags(tags)));
}

Ref<LevelObject> Level::GetLevelObjectByTags(Tags tags) const {
    auto first = std::ranges::find_if(_levelObjects, HasTags(tags));
    // The object enabled earliest wins; without a match the result is null.
    return first == _levelObjects.end() ? nullptr : *first;
}

void Level::GetLevelObjectsByTags(Tags tags, std::vector<Ref<LevelObject>>& found) const {
    // Earlier contents are dropped, so a caller can reuse one vector for many searches.
    found.clear();
    std::ranges::copy_if(_levelObjects, std::back_inserter(found), HasTags(tags));
}

LimitedResourceValue& Level::GetLevelResource(Ref<Resource> resource) {
    auto counter = std::ranges::find(_onLevelResources, resource, &ResourceValue::GetResource);
    // Adding at the end of a deque leaves references to its elements valid, so callers may hold a
    // counter while others are created.
    return counter == _onLevelResources.end() ? _onLevelResources.emplace_back(resource, 0) : *counter;
}

// Not const, because asking for a resource without a counter creates one. Persistent resources are
// read from the profile and get no counter here.
float Level::GetResourceCount(Ref<Resource> resource) {
    if (resource->Persistent()) {
        return ProfileManager::Instance()->GetActiveProfile()->GetPersistentResourceCount(resource->Name());
    }
    return GetLevelResource(resource).Count();
}

// The sign of the change picks the freeze: -5 is stopped by FreezeDecrease, +5 by FreezeIncrease,
// and both by FreezeAll.
bool Level::IsFrozen(Ref<Resource> resource, float count) const {
    return std::ranges::any_of(GetBonuses<LevelResourceFreezeBonus>(), [&](const auto& freeze) {
        LevelResourceFreezeBonusType type = freeze->FreezeBonusType();
        return freeze->IsResourceAffected(resource) &&
               (type == LevelResourceFreezeBonusType::FreezeAll ||
                (type == LevelResourceFreezeBonusType::FreezeDecrease && count < 0) ||
                (type == LevelResourceFreezeBonusType::FreezeIncrease && count > 0));
    });
}

void Level::ModifyResourceCount(Ref<Resource> resource, float count) {
    if (IsFrozen(resource, count)) {
        return;
    }
    float amount = GetResourceCount(resource) + count;
    // A persistent resource has no upper limit apart from the float range, and its change raises
    // no event from here.
    if (resource->Persistent()) {
        ProfileManager::Instance()->GetActiveProfile()->SavePersistentResourceCount(resource->Name(),
                                                                                    std::clamp(amount, 0.0f, FLT_MAX));
        return;
    }

    LimitedResourceValue& counter = GetLevelResource(resource);
    // With a count of 8 and a limit of 10, adding 5 gives 13 and stores 10; taking 12 gives -4 and
    // stores 0.
    counter.SetCount(std::max(std::min(amount, static_cast<float>(counter.ResourceLimit())), 0.0f));
    Dispatch(ResourceValueEvent(ResourceValueEventType::ResourceValueChanged, &counter));
    if (Ref<WorkerResource> kind = resource.As<WorkerResource>()) {
        // A worker that can also act as other kinds is counted under each of them. Each call
        // follows the other kind's own list in turn, so these lists must not form a circle, or the
        // recursion would not end.
        for (const Ref<WorkerResource>& other : kind->AlsoCanActAs()) {
            ModifyResourceCount(other, count);
        }
    }
}

void Level::ModifyResourceLimit(Ref<Resource> resource, int limitModifier) {
    LimitedResourceValue& counter = GetLevelResource(resource);
    // Summed in 64 bits, since a large limit plus the modifier could overflow an int before the
    // clamp is applied.
    int64_t limit = int64_t{counter.ResourceLimit()} + limitModifier;
    counter.SetResourceLimit(static_cast<int>(std::clamp<int64_t>(limit, 0, LimitedResourceValue::unlimited)));
    Dispatch(ResourceValueEvent(ResourceValueEventType::ResourceLimitChanged, &counter));
    // A lowered limit pulls the count down with it: with 8 of 10, a modifier of -4 gives a limit
    // of 6 and a count of 6, announced as two events, the limit first.
    if (auto ceiling = static_cast<float>(counter.ResourceLimit()); counter.Count() > ceiling) {
        counter.SetCount(ceiling);
        Dispatch(ResourceValueEvent(ResourceValueEventType::ResourceValueChanged, &counter));
    }
}

void Level::AddBonus(Ref<Bonus> bonus) {
    if (Ref<LevelTimeBonus> time = bonus.As<LevelTimeBonus>()) {
        // The clock does not go below zero: at 30 seconds, a bonus of 45 sets it to 0.
        _currentLevelTime = std::max(_currentLevelTime - time->BonusTime(), 0.0f);
    } else if (!Holds(_bonuses, bonus)) {
        // Each bonus is held once, so adding it twice does not apply its modifier twice, and one
        // RemoveBonus is enough.
        _bonuses.push_back(bonus);
    }
}

void Level::RemoveBonus(Ref<Bonus> bonus) {
    std::erase(_bonuses, bonus);
}

}  // namespace Vorlune::Game
