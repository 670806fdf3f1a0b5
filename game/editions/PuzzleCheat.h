#pragma once

#include <vector>

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quorvel {

/// F2 shows every piece of the jigsaw puzzle to a tester, as if all of them had been earned.
class PuzzleCheat final : public Behaviour {
public:
    static void Describe(Schema<PuzzleCheat>& schema);

    /// While on, every puzzle piece counts as unlocked.
    static bool Enabled();

private:
    void HandleStarted() override;
    void HandleFrame() override;

    std::vector<Ref<SceneObject>> puzzlePieces;
};

}  // namespace Quorvel
