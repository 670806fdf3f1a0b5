/*
 * Turns an anchor into shares by splitting its number into a column and a row.
 */
#include "platform/ui/layout/Anchor.h"

#include <array>

namespace Platform {

Rect SharesOf(Anchor anchor) {
    constexpr std::array lefts{0.0f, 0.5f, 1.0f, 0.0f};
    constexpr std::array rights{0.0f, 0.5f, 1.0f, 1.0f};
    constexpr std::array bottoms{1.0f, 0.5f, 0.0f, 0.0f};
    constexpr std::array tops{1.0f, 0.5f, 0.0f, 1.0f};
    // Relies on the enum's order: BottomEdge, 11, is column 3, row 2.
    const int column = static_cast<int>(anchor) % 4;
    const int row = static_cast<int>(anchor) / 4;
    return {{lefts[column], bottoms[row]}, {rights[column], tops[row]}};
}

}  // namespace Platform
