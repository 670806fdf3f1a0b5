#pragma once

namespace Quorvel {

/// A tester's switch under which every piece of every jigsaw puzzle counts as earned.
class PuzzleCheat {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace Quorvel
