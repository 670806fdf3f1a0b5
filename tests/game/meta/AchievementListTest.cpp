/*
 * Shows earned and open achievements in two places, as badges in the scene and as rows of a list
 * that a button opens, and checks that both agree with the profile. The objects come from YAML
 * templates handed to the test game, and a cup is recognised by the name of its sprite. A second
 * test makes sure that a faulty reward table is refused when it loads.
 */
#include <gmock/gmock.h>

#include "game/level/tooltip/Tooltip.h"
#include "game/meta/achievements/RewardTable.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// The list starts inactive and its rows name no achievement of their own. The opener knows the
// badges, the list knows the rows, and the click brings the two together.
constexpr const char* badgesAndList = R"(
    Canvas: {}
    children:
      - {use: Badge, name: Earned, at: [0, 300], with: {achievement: QV_COMPLETE_LEVEL_10}}
      - {use: Badge, name: Open, at: [300, 300], with: {achievement: QV_SPECIAL_SAVE_TREE}}
      - use: Button
        name: Opener
        with: {onClick: {call: ShowList}}
        AchievementListOpener: {achievementViews: [Open, Earned], achievementList: List}
      - name: List
        active: false
        AchievementList:
          achievementLists: [First, Second]
          rewardTable: {rewardForAchievements: {QV_COMPLETE_LEVEL_10: 5}}
        children: [{use: CupRow, name: First}, {use: CupRow, name: Second}])";

TEST(AchievementList, BadgesAndRowsShowWhatThePlayerHas) {
    TestGame game({
        .objects = "[{use: BadgesAndList}]",
        .files = {{"templates/BadgesAndList.yaml", badgesAndList},
                  {"templates/Badge.yaml",
                   "{params: {achievement: required}, Picture: hud/cup-grey, AchievementView: "
                   "{achievement: $achievement, unlockedSprite: hud/cup}}"},
                  {"templates/CupRow.yaml",
                   "{Picture: {}, children: [{use: Label}], AchievementInList: {cupImage: ., "
                   "text: Label, goldCupSprite: hud/cup, grayCupSprite: hud/cup-grey}}"}},
        .prepare = [](QuorvelPlayerProfile& profile) { profile.CompleteAchievement("QV_COMPLETE_LEVEL_10"); },
    });
    game.Start();
    auto cupOf = [&](const char* object) { return game.Get<Picture>(object)->GetSprite()->Name(); };
    EXPECT_EQ(cupOf("Earned"), "hud/cup");
    EXPECT_EQ(cupOf("Open"), "hud/cup-grey");

    // Held as a reference to the object, so the same tooltip can be checked before and after the
    // list opens.
    SceneObject& tooltip = Tooltip::Instance()->Owner();
    game.player.MoveTo(game.player.PointOf("Earned"));
    ASSERT_TRUE(tooltip.ActiveSelf());
    EXPECT_EQ(tooltip.GetInChildren<Text>()->GetText(), "Pathfinder");

    game.player.Click("Opener");
    // The click takes the pointer off the badge and opens the list, and the badge's text must not
    // linger over it.
    EXPECT_FALSE(tooltip.ActiveSelf());
    EXPECT_TRUE(game.Find("List")->ActiveSelf());
    // Rows follow the order of the opener's achievementViews, which is Open and then Earned, not
    // the order of the badges in the scene. So the first row has the grey cup and the second the
    // gold one.
    EXPECT_EQ(game.TextOf("List/First"), "Heart of Oak");
    EXPECT_EQ(cupOf("List/First"), "hud/cup-grey");
    EXPECT_EQ(cupOf("List/Second"), "hud/cup");
}

// The rewards are written as a list here, not as the map used above, so that the same achievement
// can stand in it twice. The error has to come from loading, before anyone asks for a reward.
TEST(RewardTable, DoesNotLoadWithAnAchievementListedTwice) {
    TestApp app(TestApp::Options{{{"assets/Twice.yaml",
                                   "{class: RewardTable, rewardForAchievements: [{achievement: "
                                   "QV_COMPLETE_LEVEL_20}, {achievement: QV_COMPLETE_LEVEL_20}]}"}}});
    EXPECT_THAT([] { ContentLibrary::Load<RewardTable>("Twice"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("listed twice")));
}

}  // namespace
}  // namespace Quorvel
