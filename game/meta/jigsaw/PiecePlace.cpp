#include "game/Namespaces.h"
#include "platform/content/Schema.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/SceneObject.h"

namespace Quorvel {

/// Marks where a jigsaw piece belongs.
class PiecePlace final : public Behaviour {
private:
    void HandleGizmos() override { Gizmos::DrawWireCircle(Owner().Position(), 0.5f); }
};

REGISTER_CLASS(PiecePlace);

}  // namespace Quorvel
