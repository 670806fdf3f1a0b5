/*
 * Gives its object a trigger polygon collider whenever it is enabled, reusing one that is already
 * there, so the pointer can hit it.
 */
#include "engine/game/level/Background.h"

#include "platform/content/Schema.h"
#include "platform/physics/Collider2D.h"

namespace Vorlune::Game {

REGISTER_CLASS(Background);

void Background::HandleEnabled() {
    Ref<PolygonCollider2D> collider = Owner().Get<PolygonCollider2D>();
    if (!collider) {
        collider = Owner().Add<PolygonCollider2D>();
    }
    collider->SetIsTrigger(true);
}

}  // namespace Vorlune::Game
