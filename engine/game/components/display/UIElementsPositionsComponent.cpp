/*
 * Describes where interface elements go over an object and finds the placement for a given
 * template.
 */
#include "engine/game/components/display/UIElementsPositionsComponent.h"

#include "platform/content/Schema.h"

namespace Vorlune::Game {

REGISTER_CLASS(UIElementsPositionsComponent);

void UIElementPosition::Describe(Schema<UIElementPosition>& schema) {
    schema.Field("elementPrefab", &UIElementPosition::_elementPrefab).Required();
    schema.Field("elementPosition", &UIElementPosition::_elementPosition);
    schema.Field("elementScale", &UIElementPosition::_elementScale);
}

void UIElementsPositionsComponentState::Describe(Schema<UIElementsPositionsComponentState>& schema) {
    schema.Base<BaseComponentState>();
    schema.Field("elementsPositions", &UIElementsPositionsComponentState::_elementsPositions);
}

const UIElementPosition* UIElementsPositionsComponent::GetUIElementPositionFor(Ref<SceneObject> elementPrefab) const {
    if (!Active()) {
        return nullptr;
    }
    const std::vector<UIElementPosition>& positions = CurrentState()->ElementsPositions();
    // The first entry wins when a template is listed twice.
    auto position = std::ranges::find(positions, elementPrefab, &UIElementPosition::ElementPrefab);
    // The pointer leads into the state's own list, so use it at once and do not keep it across a
    // change of state.
    return position == positions.end() ? nullptr : &*position;
}

}  // namespace Vorlune::Game
