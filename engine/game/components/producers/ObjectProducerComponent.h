#pragma once

#include <span>

#include "engine/game/components/producers/BaseProducerComponent.h"
#include "platform/core/Hook.h"

namespace Vorlune::Game {

class NavGraphPoint;

class ProducedObjectDescription {
public:
    static void Describe(Schema<ProducedObjectDescription>& schema);

    const Ref<SceneObject>& ProducedObject() const { return _producedObject; }

    /// Empty leaves the product in its own first state.
    const std::string& LevelObjectStateName() const { return _levelObjectStateName; }

private:
    Ref<SceneObject> _producedObject;
    std::string _levelObjectStateName;
};

class ObjectProducerComponentState : public BaseProducerComponentState {
public:
    static void Describe(Schema<ObjectProducerComponentState>& schema);

    /// Taken in turn.
    const std::vector<Ref<SceneObject>>& Positions() const { return _positions; }

    /// With these two scene tags, products appear at the nearest such point, and only while it has a way to the base.
    const std::string& NearestPointTag() const { return _nearestPointTag; }
    const std::string& BasePointTag() const { return _basePointTag; }

    const std::vector<ProducedObjectDescription>& Objects() const { return _objects; }

private:
    void CheckPlaces(const Node& node);

    std::vector<Ref<SceneObject>> _positions;
    std::string _nearestPointTag;
    std::string _basePointTag;
    std::vector<ProducedObjectDescription> _objects;
};

enum class ObjectProducerEventType { StartProduce = 0, Produced = 1, UpdateProgress = 2 };

/// Puts new objects into the level, and may wait until they are all gone before it makes more.
class ObjectProducerComponent final
    : public BaseProducerComponent<ObjectProducerComponentState, ObjectProducerSpeedBonus> {
public:
    /// The last product of a batch was gathered.
    static inline Hook<ObjectProducerComponent&> ProductionPickHandler;

    const Ref<NavGraphPoint>& BasePosition() const { return _basePosition; }
    void SetBasePosition(Ref<NavGraphPoint> point) { _basePosition = point; }
    const Ref<NavGraphPoint>& OutPosition() const { return _outPosition; }
    void SetOutPosition(Ref<NavGraphPoint> point) { _outPosition = point; }
    Ref<SceneObject> GetProducrionPoint() const;

    /// `StartProduce` or `Produced`, whichever was announced last.
    ObjectProducerEventType ProducerState() const { return _producerState; }
    std::span<const ProducedObjectDescription> ObjectsToBeProduced() const;

    void StartProducing() override;

    /// The next step produces.
    void FinishProducing() { SetProgress(1); }

private:
    void ActivateCurrentState() override;
    void DeactivateCurrentState() override;
    void DispatchUpdateEvent() override;
    void Produce() override;

    void FindPoints(const ObjectProducerComponentState& state);
    void MakeProducts(const ObjectProducerComponentState& state);
    void Announce(ObjectProducerEventType producerState);
    void OnLevelObjectEvent(const LevelObjectEvent& event);

    std::vector<Ref<SceneObject>> _producedObjects;  // still to be gathered
    Ref<NavGraphPoint> _basePosition;
    Ref<NavGraphPoint> _outPosition;
    ObjectProducerEventType _producerState = ObjectProducerEventType::StartProduce;
};

struct ObjectProducerEvent final : BaseEvent<ObjectProducerEventType, Ref<ObjectProducerComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
