#pragma once

#include <span>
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

    /// Of a camera's pass: the drawables at its back that a kept picture can stand for, those that draw still in its
    /// still layers up to the first that does not; or the others, in front of them. A mask among the first has no
    /// colour for the picture to keep, and is drawn with the front, for the pictures that it shapes there.
    enum class Share { All, StillBack, Front };

    /// Draws the camera's pass, or that share of it, from back to front; for null, the overlay.
    void Draw(DrawList& list, const Camera* camera, Share share = Share::All);

private:
    friend class Camera;
    friend class SortingGroup;

    struct Entry {
        DrawOrder order;
        Drawable* drawable;
    };

    static void Sort(std::vector<Entry>& entries);
    void DrawInOrder(DrawList& list, std::span<const Entry> entries);

    Roster<Drawable> _drawables;
    Roster<Camera> _cameras;
    std::unordered_map<const SceneObject*, const SortingGroup*> _groups;
    std::vector<Entry> _ungrouped;
    std::vector<Entry> _share;
    std::unordered_map<const Drawable*, std::vector<Entry>> _members;
};

}  // namespace Platform
