#pragma once

#include <array>
#include <string_view>

namespace Quorvel {

/// An artifact whose pieces are hidden in the levels, one in each.
///
/// The profile counts the pieces found under the set's name, and marks a level's under that name and the level's
/// number.
struct HiddenObjectSet {
    std::string_view name;  // of its resource
    int size;
};

inline constexpr std::array<HiddenObjectSet, 8> hiddenObjectSets{{
    {"HOBAmulet", 6},
    {"HOBBag", 8},
    {"HOBBook", 7},
    {"HOBChain", 9},
    {"HOBOrb", 7},
    {"HOBRing", 7},
    {"HOBStaff", 7},
    {"HOBSword", 9},
}};

}  // namespace Quorvel
