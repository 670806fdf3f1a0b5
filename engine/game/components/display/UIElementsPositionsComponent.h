#pragma once

#include "engine/game/components/BaseComponent.h"

namespace Vorlune::Game {

/// Where the copies of one interface template go, relative to a level object.
class UIElementPosition {
public:
    static void Describe(Schema<UIElementPosition>& schema);

    const Ref<SceneObject>& ElementPrefab() const { return _elementPrefab; }
    Vec3 ElementPosition() const { return _elementPosition; }
    Vec3 ElementScale() const { return _elementScale; }

private:
    Ref<SceneObject> _elementPrefab;
    Vec3 _elementPosition;
    Vec3 _elementScale{1};
};

enum class UIElementsPositionsComponentStateType { Basic = 0 };

class UIElementsPositionsComponentState : public BaseComponentState<UIElementsPositionsComponentStateType> {
public:
    static void Describe(Schema<UIElementsPositionsComponentState>& schema);

    const std::vector<UIElementPosition>& ElementsPositions() const { return _elementsPositions; }

private:
    std::vector<UIElementPosition> _elementsPositions;
};

/// Tells the level's interface where its bars, figures and icons go over this object.
class UIElementsPositionsComponent final : public BaseComponent<UIElementsPositionsComponentState> {
public:
    /// Null when the present state says nothing of that template.
    const UIElementPosition* GetUIElementPositionFor(Ref<SceneObject> elementPrefab) const;
};

}  // namespace Vorlune::Game
