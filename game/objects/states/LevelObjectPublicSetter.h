#pragma once

#include <string>

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// Opens a building's state to call lists, and the building to a boss's attacks.
class LevelObjectPublicSetter final : public Behaviour {
public:
    static void Describe(Schema<LevelObjectPublicSetter>& schema);

    void SetState(const std::string& state);
};

}  // namespace Quorvel
