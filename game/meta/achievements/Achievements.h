#pragma once

#include "game/Namespaces.h"
#include "platform/core/EnumNames.h"

namespace Quorvel {

/// A member's name (`NameOf`) is what the profile stores, and the key of its title.
enum class Achievements {
    QV_THREE_STARS_LEVELS_COMPLETE_5 = 1000,
    QV_THREE_STARS_LEVELS_COMPLETE_15 = 1001,
    QV_THREE_STARS_LEVELS_COMPLETE_ALL = 1002,
    QV_ENEMIES_KILLED_BEAST = 2000,
    QV_ENEMIES_KILLED_TENTACLES = 2001,
    QV_ENEMIES_KILLED_GOBLIN = 2002,
    QV_ENEMIES_KILLED_HERMIT = 2003,
    QV_COMPLETE_LEVEL_10 = 3000,
    QV_COMPLETE_LEVEL_20 = 3001,
    QV_COMPLETE_LEVEL_30 = 3002,
    QV_COMPLETE_LEVEL_39 = 3003,
    QV_COMPLETE_LEVEL_40 = 3004,
    QV_COMPLETE_LEVEL_49 = 3005,
    QV_COMPLETE_LEVEL_59 = 3006,
    QV_COMPLETE_LEVEL_60 = 3007,
    QV_HIDDEN_OBJECTS_FOUND_1 = 4000,
    QV_HIDDEN_OBJECTS_FOUND_3 = 4001,
    QV_HIDDEN_OBJECTS_FOUND_5 = 4002,
    QV_HIDDEN_OBJECTS_FOUND_8 = 4003,
    QV_SPECIAL_SAVE_TREE = 5000,
    QV_SPECIAL_OPEN_GATES = 5001,
    QV_SPECIAL_COLLECT_100_RES = 5002,
};

/// The first ten values of each thousand.
constexpr std::array<int, 50> PossibleValues(Achievements) {
    std::array<int, 50> values{};
    for (int i = 0; i < 50; ++i) {
        values[i] = 1000 * (1 + i / 10) + i % 10;
    }
    return values;
}

/// A member's name is the key of an achievement's description, and its value the index of the picture.
enum class AchievementsDescriptions {
    UI_achieve1_desc,
    UI_achieve2_desc,
    UI_achieve3_desc,
    UI_achieve4_desc,
    UI_achieve5_desc,
    UI_achieve6_desc,
    UI_achieve7_desc,
    UI_achieve8_desc,
    UI_achieve9_desc,
    UI_achieve10_desc,
    UI_achieve11_desc,
    UI_achieve12_desc,
    UI_achieve13_desc,
    UI_achieve14_desc,
    UI_achieve15_desc,
    UI_achieve16_desc,
    UI_achieve17_desc,
    UI_achieve18_desc,
    UI_achieve19_desc,
    UI_achieve20_desc,
    UI_achieve21_desc,
    UI_achieve22_desc,
};

AchievementsDescriptions DescriptionOf(Achievements achievement);

}  // namespace Quorvel
