/*
 * Decides from the areas that cover an object whether it can be seen. Areas and components refer
 * to each other: an area remembers the components it last reached, and a component lists the areas
 * that reached it. The area does the calling, through `AddArea` and `RemoveArea`, and the
 * component answers by updating its flag and sending an event on a change.
 */
#pragma once

#include "engine/game/components/areas/AbstractAreaComponent.h"

// Darkness and light.

namespace Vorlune::Game {

// Declared early because the component holds references to areas, while the area's base class
// takes the component as a template argument.
class VisibilityAreaComponent;

enum class VisibilityComponentStateType { HiddenIfFullyInInvisibleAreas = 0 };
using VisibilityComponentState = BaseComponentState<VisibilityComponentStateType>;

/// Hidden while areas cover it and none of them shows.
class VisibilityComponent final : public IComponentAffectedByArea<VisibilityComponentState> {
public:
    bool Visible() const { return _visible; }

    void AddArea(Ref<VisibilityAreaComponent> area);
    void RemoveArea(Ref<VisibilityAreaComponent> area);

private:
    void ActivateCurrentState() override { _visibilityAreas.clear(); }
    void RefreshVisibility();

    // Starts true to match the empty list, so the first event can only be `Hidden`.
    bool _visible = true;
    std::vector<Ref<VisibilityAreaComponent>> _visibilityAreas;
};

enum class VisibilityComponentEventType { Visible = 0, Hidden = 1 };

struct VisibilityComponentEvent final : BaseEvent<VisibilityComponentEventType, Ref<VisibilityComponent>> {
    using BaseEvent::BaseEvent;
};

enum class VisibilityAreaEffect { Show = 0, Hide = 1 };

class VisibilityAreaComponentState : public AbstractAreaComponentState {
public:
    static void Describe(Schema<VisibilityAreaComponentState>& schema);

    VisibilityAreaEffect GetVisibilityAreaEffect() const { return _visibilityAreaEffect; }

private:
    VisibilityAreaEffect _visibilityAreaEffect = VisibilityAreaEffect::Show;
};

/// Lights or darkens an area.
class VisibilityAreaComponent final : public AbstractAreaComponent<VisibilityAreaComponentState, VisibilityComponent> {
public:
    // An inactive area does not hide, so it counts as a showing one while it is still listed.
    bool Hides() const { return Active() && CurrentState()->GetVisibilityAreaEffect() == VisibilityAreaEffect::Hide; }

private:
    void OnActivationComplete() override;
    void OnAreasChanged() override { UpdateAffectedObjects(); }
    void DeactivateCurrentState() override;
    void UpdateAffectedObjects();

    std::vector<Ref<VisibilityComponent>> _lastAffectedComponents;
};

enum class VisibilityAreComponentEventType { Activate = 0, Diactivate = 1 };

struct VisibilityAreComponentEvent final : BaseEvent<VisibilityAreComponentEventType, Ref<VisibilityAreaComponent>> {
    using BaseEvent::BaseEvent;
};

}  // namespace Vorlune::Game
