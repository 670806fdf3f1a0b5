#pragma once

#include <optional>

#include "platform/core/Roster.h"

namespace Platform {

class Camera;
class Drawable;
class DrawList;

/// From back to front. A camera's post-processing leaves `Interface` alone.
enum class SortingLayer { Background, Ground, Default, LevelObjects, Effects, Foreground, Interface };

/// A place in a pass. Of two equal places, the one that joined the stage later is in front.
struct DrawOrder {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float z = 0;                      // the farther is drawn first
    const Drawable* group = nullptr;  // then the place is among the group's members, which are drawn in the group's
};

/// Anything that is drawn. It joins the `Stage` when enabled and leaves it when disabled.
class Drawable {
public:
    /// Its place in the pass of this camera, or in the overlay for null; nothing when it is not part of that pass.
    virtual std::optional<DrawOrder> OrderIn(const Camera* camera) const = 0;

    /// Called any number of times a frame, and never in a headless game, so nothing but the picture may depend on it.
    virtual void Draw(DrawList& list) = 0;

    /// Whether a picture of what it draws stays true for as long as the vertices and textures that it draws with stay
    /// the same: no shader at work, no mask, no depth.
    virtual bool DrawsStill() const { return false; }

    /// Whether it draws no colour, only a mask that the pictures after it keep inside or outside of.
    virtual bool MasksOnly() const { return false; }

protected:
    ~Drawable() = default;

private:
    friend class Stage;

    RosterSeat _stageSeat;
};

}  // namespace Platform
