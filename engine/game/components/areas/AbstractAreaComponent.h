/*
 * Sorts the components of one class into those inside and those outside the circles of an area.
 * While the area is active, it listens for state changes and runner moves, and each of them leads
 * to CheckLevelObject, which files the component in one of two lists. A full recount follows at
 * the end of the frame in which the area's state began. Derived areas read the outcome through
 * AffectedComponents or react in OnAreasChanged.
 */
#pragma once

#include <algorithm>

#include "engine/game/components/BaseComponent.h"
#include "engine/game/components/runner/RunnerComponent.h"
#include "engine/game/level/Level.h"

namespace Vorlune::Game {

/// A circle around a point of its object.
class Area {
public:
    static void Describe(Schema<Area>& schema);

    Vec3 AreaCenter() const { return _areaCenter; }
    float AreaRadius() const { return _areaRadius; }

private:
    Vec3 _areaCenter;  // turns with the object, but does not scale
    float _areaRadius = 0;
};

enum class AbstractAreaComponentStateType { AllObjectsInArea = 0, AllObjectsOutsideArea = 1, AllObjects = 2 };

class AbstractAreaComponentState : public BaseComponentState<AbstractAreaComponentStateType> {
public:
    static void Describe(Schema<AbstractAreaComponentState>& schema);

    /// An object counts when it has any of these.
    const TagCollection& AffectedObjectsTags() const { return _affectedObjectsTags; }
    const std::vector<Area>& Areas() const { return _areas; }

    /// The rim is outside.
    bool PointIsInAreas(Vec3 point, const SceneObject& around) const;

private:
    TagCollection _affectedObjectsTags;
    std::vector<Area> _areas;
};

/// Acts on one class of component of the level objects inside or outside its circles. Who is where is worked out when
/// its own state begins and when theirs changes, not as they move.
template <class TComponentState, class TAffectedComponent>
class AbstractAreaComponent : public BaseComponent<TComponentState> {
public:
    // Returns a fresh vector, so a caller may go through it while events change the lists. It is
    // empty while the area is inactive.
    std::vector<Ref<TAffectedComponent>> AffectedComponents() const {
        std::vector<Ref<TAffectedComponent>> affected;
        // Takes a list unless the state type rules it out. AllObjects is never the excluded type,
        // so it gets both lists, inside first.
        auto takeUnless = [&](AbstractAreaComponentStateType excluded, const auto& components) {
            if (this->Active() && this->CurrentState()->StateType() != excluded) {
                // References that have become null stay in the lists and are dropped here.
                std::ranges::copy_if(components, std::back_inserter(affected), [](auto c) { return bool(c); });
            }
        };
        takeUnless(AbstractAreaComponentStateType::AllObjectsOutsideArea, _affectedLevelObjectsInAreas);
        takeUnless(AbstractAreaComponentStateType::AllObjectsInArea, _affectedLevelObjectsOutsideAreas);
        return affected;
    }

protected:
    virtual void OnAreasChanged() {}

    // An override has to call this one, or the lists will not follow later changes. The same goes
    // for DeactivateCurrentState.
    void ActivateCurrentState() override {
        Listen(this, &AbstractAreaComponent::OnLevelObjectEvent);
        Listen(this, &AbstractAreaComponent::OnRunnerEvent);
    }

    void OnActivationComplete() override {
        // The lists are not cleared when a state ends, and events may have added to them since
        // this one began. Emptying both makes the recount depend only on the present tags and
        // circles. If no state is left by now, they simply stay empty.
        _affectedLevelObjectsInAreas.clear();
        _affectedLevelObjectsOutsideAreas.clear();
        CheckAllLevelObjects();
    }

    void DeactivateCurrentState() override {
        StopListening(this, &AbstractAreaComponent::OnLevelObjectEvent);
        StopListening(this, &AbstractAreaComponent::OnRunnerEvent);
    }

private:
    void OnLevelObjectEvent(const LevelObjectEvent& event) {
        if (event.EventSubtype() == LevelObjectEventType::StateChanged) {
            CheckLevelObject(event.Target());
        }
    }

    void OnRunnerEvent(const RunnerComponentEvent& event) {
        if (event.EventSubtype() == RunnerComponentEventType::Moved) {
            Ref<LevelObject> moved = event.Target()->GetLevelObject();
            // When the area's own object moves, its circles move with it and every object has to
            // be checked again. When another object moves, only that one can have changed sides.
            moved == this->GetLevelObject() ? CheckAllLevelObjects() : CheckLevelObject(moved);
        }
    }

    void CheckAllLevelObjects() {
        // A copy: what the area does may enable and disable objects.
        for (const Ref<LevelObject>& levelObject : std::vector(Level::Instance()->LevelObjects())) {
            CheckLevelObject(levelObject);
        }
    }

    void CheckLevelObject(Ref<LevelObject> levelObject) {
        const TComponentState* state = this->CurrentState();
        Ref<TAffectedComponent> component = levelObject ? levelObject->Owner().Get<TAffectedComponent>() : nullptr;
        // Returning here leaves earlier entries alone. A component that goes inactive after it was
        // filed stays in its list, so whoever acts on AffectedComponents must cope with inactive
        // ones, as HealthComponent::Modify does.
        if (!state || !component || !component->Active() ||
            !state->AffectedObjectsTags().HasIntersection(levelObject->GetTagCollection())) {
            return;
        }
        bool inside = state->PointIsInAreas(component->AffectedPoint(), this->Owner());
        // Erasing from the opposite list first keeps a component in one list at most. One that
        // walks into a circle is removed from the outside list and then added to the inside list,
        // and one that stays put is found by the count and not added twice.
        std::erase(inside ? _affectedLevelObjectsOutsideAreas : _affectedLevelObjectsInAreas, component);
        auto& side = inside ? _affectedLevelObjectsInAreas : _affectedLevelObjectsOutsideAreas;
        if (std::ranges::count(side, component) == 0) {
            side.push_back(component);
        }
        // Called for each object that passes the checks, even if it stayed on its side, so a full
        // recount can call it many times. An override must bear repeats.
        OnAreasChanged();
    }

    std::vector<Ref<TAffectedComponent>> _affectedLevelObjectsInAreas;
    std::vector<Ref<TAffectedComponent>> _affectedLevelObjectsOutsideAreas;
};

/// The base of a component that areas act on.
template <class TComponentState>
class IComponentAffectedByArea : public BaseComponent<TComponentState> {
public:
    // Not virtual: the area calls it on the concrete component type, so a derived class can
    // replace it by declaring its own.
    Vec3 AffectedPoint() const { return this->Owner().Position(); }
};

}  // namespace Vorlune::Game
