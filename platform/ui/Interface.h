#pragma once

#include "platform/core/Roster.h"
#include "platform/core/Service.h"
#include "platform/ui/PointerRouter.h"

namespace Platform {

class Canvas;

/// The enabled canvases, and the interface's two steps of the frame.
class Interface final : public Service<Interface> {
public:
    /// The interface object that the pointer would reach at this point of the screen; empty where it reaches the world.
    static Ref<SceneObject> ObjectAt(Vec2 screen);

    static Roster<Canvas>& Canvases() { return Get()._canvases; }

    /// Changes whenever a graphic, group or clip comes, goes or moves in the hierarchy.
    static uint64_t Revision() { return Get()._revision; }
    static void NoteRearranged() { ++Get()._revision; }

    /// Where the interface does not cover the world, the front 2D collider gets the pointer's events, and every
    /// collider under a press `HandleMouseDown`.
    void DeliverPointer();

    void LayOut();

private:
    Roster<Canvas> _canvases;
    uint64_t _revision = 1;
    PointerRouter _router;
};

}  // namespace Platform
