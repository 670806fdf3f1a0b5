/*
 * Makes batches of objects in the level and decides when the next batch begins. Activation looks
 * up the exit and base points; `Produce` checks the way between them, makes the products,
 * announces the result and then restarts production or leaves it stopped. While production waits
 * for gathering, `OnLevelObjectEvent` strikes out products as they are disabled and restarts after
 * the last one. `_producedObjects` links the two.
 */
#include "engine/game/components/producers/ObjectProducerComponent.h"

#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {

class ObjectProducerTrigger final : public ComponentTrigger<ObjectProducerEvent> {};

REGISTER_CLASS(ObjectProducerComponent);
REGISTER_CLASS(ObjectProducerTrigger);

void ProducedObjectDescription::Describe(Schema<ProducedObjectDescription>& schema) {
    schema.Field("producedObject", &ProducedObjectDescription::_producedObject).Required();
    schema.Field("levelObjectStateName", &ProducedObjectDescription::_levelObjectStateName).Names(StatesListSelector);
}

void ObjectProducerComponentState::Describe(Schema<ObjectProducerComponentState>& schema) {
    schema.Base<BaseProducerComponentState>();
    schema.Field("positions", &ObjectProducerComponentState::_positions);
    schema.Field("nearestPointTag", &ObjectProducerComponentState::_nearestPointTag).Names("scene tag");
    schema.Field("basePointTag", &ObjectProducerComponentState::_basePointTag).Names("scene tag");
    schema.Field("objects", &ObjectProducerComponentState::_objects);
    schema.Finish(&ObjectProducerComponentState::CheckPlaces);
}

void ObjectProducerComponentState::CheckPlaces(const Node& node) {
    // Without a nearest tag, positions are needed only if there are objects to place; with one,
    // the base tag is needed whether or not there are positions.
    if (_nearestPointTag.empty() ? _positions.empty() && !_objects.empty() : _basePointTag.empty()) {
        node.Fail("expected 'positions', or both 'nearestPointTag' and 'basePointTag'");
    }
}

Ref<SceneObject> ObjectProducerComponent::GetProducrionPoint() const {
    return _outPosition ? &_outPosition->Owner() : nullptr;
}

std::span<const ProducedObjectDescription> ObjectProducerComponent::ObjectsToBeProduced() const {
    return Active() ? CurrentState()->Objects() : std::span<const ProducedObjectDescription>();
}

void ObjectProducerComponent::ActivateCurrentState() {
    const ObjectProducerComponentState& state = *CurrentState();
    BaseProducerComponent::ActivateCurrentState();
    Listen(this, &ObjectProducerComponent::OnLevelObjectEvent);
    // Products of an earlier state no longer count, so gathering them does not restart this one.
    _producedObjects.clear();
    FindPoints(state);
}

void ObjectProducerComponent::DeactivateCurrentState() {
    BaseProducerComponent::DeactivateCurrentState();
    StopListening(this, &ObjectProducerComponent::OnLevelObjectEvent);
}

void ObjectProducerComponent::FindPoints(const ObjectProducerComponentState& state) {
    if (state.NearestPointTag().empty() && state.BasePointTag().empty()) {
        return;
    }
    std::vector<Ref<SceneObject>> exits = World::FindAllWithTag(state.NearestPointTag());
    if (!state.NearestPointTag().empty()) {
        auto nearest = std::ranges::min_element(
            exits, {}, [this](const auto& exit) { return glm::distance(exit->Position(), Owner().Position()); });
        // Null when no object has the tag or the nearest one has no `NavGraphPoint`; a farther one
        // is not tried.
        _outPosition = nearest == exits.end() ? nullptr : (*nearest)->Get<NavGraphPoint>();
    }
    for (const Ref<SceneObject>& base : World::FindAllWithTag(state.BasePointTag())) {
        if (Ref<NavGraphPoint> point = base->Get<NavGraphPoint>()) {
            _basePosition = point;
            break;
        }
    }
}

void ObjectProducerComponent::StartProducing() {
    BaseProducerComponent::StartProducing();
    Announce(ObjectProducerEventType::StartProduce);
}

void ObjectProducerComponent::Announce(ObjectProducerEventType producerState) {
    // Set before the event goes out, so a listener that asks `ProducerState` gets the new value.
    _producerState = producerState;
    Dispatch(ObjectProducerEvent(producerState, this));
}

void ObjectProducerComponent::DispatchUpdateEvent() {
    // Bypasses `Announce` so that progress does not overwrite `ProducerState`.
    Dispatch(ObjectProducerEvent(ObjectProducerEventType::UpdateProgress, this));
}

void ObjectProducerComponent::Produce() {
    const ObjectProducerComponentState* state = CurrentState();
    // Without an exit point no path is asked for, and `_basePosition` is not read.
    bool isCutOff =
        _outPosition && NavGraph::Instance()->GetPath(_outPosition->AffectedEdges(), _basePosition->AffectedEdges(),
                                                      nullptr, false) == NavGraph::noPath;
    if (!isCutOff) {
        MakeProducts(*state);
    }
    Announce(ObjectProducerEventType::Produced);
    // A listener that changed the state has started or stopped the production for the new one.
    if (CurrentState() != state) {
        return;
    }
    StopProducing();
    // A cut-off producer tries again after another full period, even in the one-time type.
    // Otherwise only the type without waiting goes on at once; the waiting type resumes from
    // `OnLevelObjectEvent`, and the one-time type stays stopped.
    if (isCutOff || state->StateType() == BaseProducerComponentStateType::ContinuousProducingWithoutWaitGathering) {
        _producedObjects.clear();
        StartProducing();
    }
}

void ObjectProducerComponent::MakeProducts(const ObjectProducerComponentState& state) {
    for (size_t i = 0; i < state.Objects().size(); ++i) {
        const ProducedObjectDescription& description = state.Objects()[i];
        // An exit point overrides the positions. Otherwise each batch uses them in turn from the
        // first: five products over two positions go to 0, 1, 0, 1, 0.
        Ref<SceneObject> place = _outPosition || state.Positions().empty()
                                     ? GetProducrionPoint()
                                     : state.Positions()[i % state.Positions().size()];
        Ref<SceneObject> product = Instantiate(description.ProducedObject(), Owner().Parent(), place->Position());
        _producedObjects.push_back(product);
        if (Ref<LevelObject> levelObject = product->Get<LevelObject>()) {
            const std::string& name = description.LevelObjectStateName();
            name.empty() ? levelObject->RefreshState() : levelObject->SetState(name);
        }
    }
}

void ObjectProducerComponent::OnLevelObjectEvent(const LevelObjectEvent& event) {
    // The order of the tests matters: `erase` takes the product out before `empty` is asked. In a
    // batch of three, the first two events only shorten the list and the third restarts
    // production.
    if (event.EventSubtype() == LevelObjectEventType::Disabled && event.Target() &&
        std::erase(_producedObjects, Ref(&event.Target()->Owner())) > 0 && _producedObjects.empty() && Active() &&
        !ProducesOnce()) {
        StartProducing();
        ProductionPickHandler.Raise(*this);
    }
}

}  // namespace Vorlune::Game
