/*
 * Finds an achievement's description entry by its place in a table, since the two enums are
 * numbered differently.
 */
#include "game/meta/achievements/Achievements.h"

#include <algorithm>

namespace Quorvel {

AchievementsDescriptions DescriptionOf(Achievements achievement) {
    using enum Achievements;
    // The order must match AchievementsDescriptions, not the values of Achievements:
    // QV_COMPLETE_LEVEL_40 is at place 10 and gives UI_achieve11_desc, while QV_COMPLETE_LEVEL_39
    // is at place 17 and gives UI_achieve18_desc.
    static constexpr std::array byDescription{
        QV_THREE_STARS_LEVELS_COMPLETE_5,
        QV_THREE_STARS_LEVELS_COMPLETE_15,
        QV_THREE_STARS_LEVELS_COMPLETE_ALL,
        QV_ENEMIES_KILLED_BEAST,
        QV_ENEMIES_KILLED_TENTACLES,
        QV_ENEMIES_KILLED_GOBLIN,
        QV_ENEMIES_KILLED_HERMIT,
        QV_COMPLETE_LEVEL_10,
        QV_COMPLETE_LEVEL_20,
        QV_COMPLETE_LEVEL_30,
        QV_COMPLETE_LEVEL_40,
        QV_HIDDEN_OBJECTS_FOUND_1,
        QV_SPECIAL_SAVE_TREE,
        QV_HIDDEN_OBJECTS_FOUND_3,
        QV_HIDDEN_OBJECTS_FOUND_5,
        QV_SPECIAL_OPEN_GATES,
        QV_SPECIAL_COLLECT_100_RES,
        QV_COMPLETE_LEVEL_39,
        QV_COMPLETE_LEVEL_49,
        QV_COMPLETE_LEVEL_59,
        QV_HIDDEN_OBJECTS_FOUND_8,
        QV_COMPLETE_LEVEL_60,
    };
    // A value missing from the table gives 22, one past the last member.
    return static_cast<AchievementsDescriptions>(std::ranges::find(byDescription, achievement) - byDescription.begin());
}

}  // namespace Quorvel
