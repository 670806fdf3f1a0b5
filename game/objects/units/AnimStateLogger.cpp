/*
 * Turns an animator's exit from a state into a shared hook without arguments, so listeners can't
 * tell which animator it was.
 */
#include "game/objects/units/AnimStateLogger.h"

#include "platform/content/Schema.h"

namespace Quorvel {

REGISTER_CLASS(AnimStateLogger);

void AnimStateLogger::HandleStateExit(Animator&, const AnimatorStateInfo&, int) {
    StateExitHandler.Raise();
}

}  // namespace Quorvel
