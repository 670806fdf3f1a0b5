#pragma once

#include "engine/game/objects/LevelObjectStatesList.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/core/Hook.h"

namespace Quorvel {

/// Lights the objects around it.
class Torch final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Torch>& schema);

    /// Raised with a torch's number when it is lit.
    static inline Hook<int> EnabledHandler;

private:
    void TriggeredEvent(const LevelObjectEvent& event) override;

    LevelObjectStatesList enabledStates;
    int ID = 0;
};

}  // namespace Quorvel
