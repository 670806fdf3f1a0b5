#pragma once

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// The base of a notice that slides in over the left edge of its parent, rests, and slides out. It is 220 units wide.
class SlidingPanel : public Behaviour {
public:
    static constexpr float shownX = -5;
    static constexpr float hiddenX = -225;

    static void Describe(Schema<SlidingPanel>& schema);

protected:
    /// From wherever the panel is.
    void Slide();

private:
    Routine SlideInAndOut();

    float speed = 10;  // interface units a physics step
    float delay = 3;   // seconds of real time

    RoutineHandle _slide;
};

}  // namespace Quorvel
