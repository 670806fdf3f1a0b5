/*
 * Holds one flag for the whole class, which PuzzlePiece reads when a piece starts.
 */
#include "game/meta/jigsaw/PuzzleCheat.h"

#include "platform/core/ClassWide.h"

namespace Quorvel {
namespace {

Platform::ClassWide<bool> enabled;

}  // namespace

bool PuzzleCheat::Enabled() {
    return *enabled;
}

void PuzzleCheat::SetEnabled(bool on) {
    *enabled = on;
}

}  // namespace Quorvel
