#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/PointerEvent.h"

namespace Platform {

class SceneObject;

/// Turns the pointer's movements, its left button and its wheel into events for the objects under it.
///
/// Entering and leaving are told to the object and all its ancestors. Every other event goes to the nearest of them
/// that has a hook for it.
class PointerRouter {
public:
    /// Once a frame, with the object under the pointer.
    void Route(Ref<SceneObject> under);

private:
    struct Press {
        Ref<SceneObject> under;
        Ref<SceneObject> holder;  // took the `Down`, and is owed the `Up`
        Ref<SceneObject> dragged;
        bool moved = false;  // too far for a steady hand
    };

    void Hover(Ref<SceneObject> under);
    void Drag(Vec2 delta);
    void Release(Ref<SceneObject> under);

    bool Send(Ref<SceneObject> object, PointerEvent::Kind kind, Vec2 delta = {}) const;

    /// Returns the object that took the event.
    Ref<SceneObject> Bubble(Ref<SceneObject> from, PointerEvent::Kind kind, Vec2 delta = {}) const;

    std::vector<Ref<SceneObject>> _hovered;  // innermost first
    std::optional<Press> _press;
    Vec2 _position;
    Vec2 _pressPosition;
    bool _fingerLifted = false;  // a finger leaves the pointer where it was, but rests on nothing
};

}  // namespace Platform
