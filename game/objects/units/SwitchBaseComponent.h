#pragma once

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// A unit that drops its work when the level changes over to its other base.
class SwitchBaseComponent final : public Behaviour {
public:
    static void Describe(Schema<SwitchBaseComponent>& schema);

    void SwitchBase();
};

}  // namespace Quorvel
