/*
 * Keeps each component's list of covering areas up to date and works out its visibility from that
 * list. An area adds itself when its activation completes or its coverage changes, and takes
 * itself out when its state ends. Either way `RefreshVisibility` follows.
 */
#include "engine/game/components/areas/Visibility.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {

class VisibilityComponentTrigger final : public ComponentTrigger<VisibilityComponentEvent> {};

REGISTER_CLASS(VisibilityComponent);
REGISTER_CLASS(VisibilityComponentTrigger);
REGISTER_CLASS(VisibilityAreaComponent);

void VisibilityComponent::AddArea(Ref<VisibilityAreaComponent> area) {
    // Erasing first keeps an area in the list once, since `UpdateAffectedObjects` also adds areas
    // already there.
    std::erase(_visibilityAreas, area);
    _visibilityAreas.push_back(area);
    RefreshVisibility();
}

void VisibilityComponent::RemoveArea(Ref<VisibilityAreaComponent> area) {
    std::erase(_visibilityAreas, area);
    RefreshVisibility();
}

void VisibilityComponent::RefreshVisibility() {
    // `all_of` is true for an empty list, so without the `empty` test an object in no area would
    // be hidden. One hiding and one showing area give visible, two hiding ones hidden.
    bool visible = _visibilityAreas.empty() || !std::ranges::all_of(_visibilityAreas, &VisibilityAreaComponent::Hides);
    if (Active() && std::exchange(_visible, visible) != visible) {
        Dispatch(VisibilityComponentEvent(
            visible ? VisibilityComponentEventType::Visible : VisibilityComponentEventType::Hidden, this));
    }
}

void VisibilityAreaComponentState::Describe(Schema<VisibilityAreaComponentState>& schema) {
    schema.Base<AbstractAreaComponentState>();
    schema.Field("visibilityAreaEffect", &VisibilityAreaComponentState::_visibilityAreaEffect);
}

void VisibilityAreaComponent::OnActivationComplete() {
    AbstractAreaComponent::OnActivationComplete();
    UpdateAffectedObjects();
    Dispatch(VisibilityAreComponentEvent(VisibilityAreComponentEventType::Activate, this));
}

void VisibilityAreaComponent::UpdateAffectedObjects() {
    std::vector<Ref<VisibilityComponent>> affected = AffectedComponents();
    // If the last pass covered objects one and two and this one covers two and three, object one
    // loses the area here.
    for (const Ref<VisibilityComponent>& former : std::exchange(_lastAffectedComponents, affected)) {
        if (former && std::ranges::count(affected, former) == 0) {
            former->RemoveArea(this);
        }
    }
    for (const Ref<VisibilityComponent>& component : affected) {
        if (component && Active()) {
            component->AddArea(this);
        }
    }
}

void VisibilityAreaComponent::DeactivateCurrentState() {
    AbstractAreaComponent::DeactivateCurrentState();
    for (const Ref<VisibilityComponent>& component : std::exchange(_lastAffectedComponents, {})) {
        if (component) {
            component->RemoveArea(this);
        }
    }
    Dispatch(VisibilityAreComponentEvent(VisibilityAreComponentEventType::Diactivate, this));
}

}  // namespace Vorlune::Game
