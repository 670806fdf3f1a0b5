#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/Service.h"
#include "platform/render/Drawable.h"

namespace Platform {

class SceneObject;
class SortingGroup;

/// All that is to be drawn, and the cameras that look at it.
class Stage final : public Service<Stage> {
public:
    static void Add(Drawable* drawable) { Get()._drawables.Add(*drawable, drawable->_stageSeat); }
    static void Remove(Drawable* drawable) { Get()._drawables.Remove(drawable->_stageSeat); }

    /// The enabled cameras in the order in which they draw: those with a texture first, then by depth.
    static std::vector<Camera*> Cameras();

    /// The nearest enabled group on the object or above it.
    static const SortingGroup* GroupOf(const SceneObject* object);

    /// Draws the camera's pass from back to front, of the drawables in these layers; for null, the overlay. A group's
    /// members go with it.
    void Draw(DrawList& list, const Camera* camera, SortingLayers layers = {});

private:
    friend class Camera;
    friend class SortingGroup;

    struct Entry {
        DrawOrder order;
        Drawable* drawable;
    };

    void DrawInOrder(DrawList& list, std::vector<Entry>& entries);

    Roster<Drawable> _drawables;
    Roster<Camera> _cameras;
    std::unordered_map<const SceneObject*, const SortingGroup*> _groups;
    std::vector<Entry> _ungrouped;
    std::unordered_map<const Drawable*, std::vector<Entry>> _members;
};

}  // namespace Platform
