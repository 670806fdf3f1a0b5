/*
 * Opens the trophy room as a player would and compares what it shows with what was stored in the
 * active profile. Progress is written first, then a click opens the room, and sprites, fills and
 * texts are looked up by object name. Separate tests check the tooltip's placement by arithmetic
 * alone, the scale on several window sizes and the analytics events over repeated openings. Frames
 * are run after each pointer move, before a tooltip is looked at.
 */
#include <gmock/gmock.h>

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/meta/trophies/MenuTooltip.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;

struct Room : TestApp {
    Room() : TestApp("use: ExtrasStage") { Frames(3); }

    void Open() {
        player.Click("OpenTrophies");
        // The room gets 0.3 seconds to come up; the tests wait as long after CloseTrophies before
        // they click again.
        Seconds(0.3f);
    }

    std::string SpriteOf(std::string_view path) const { return Get<Picture>(path)->GetSprite()->Name(); }

    TestPlayer player{*this};
};

TEST(TrophyRoom, ACupTurnsGoldWithItsAchievementAndArtifactsFillWithTheirPieces) {
    Room room;
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    profile->CompleteAchievement("QV_COMPLETE_LEVEL_10");
    // HOBSword holds the pieces, 3 of 9, which set the fill and the tooltip, while HOBSword8 marks
    // one level and gives the 1/9 of the count. The 7.9 rings must come out as a fill of exactly
    // 1.
    profile->SavePersistentResourceCount("HOBSword", 3);
    profile->SavePersistentResourceCount("HOBSword8", 1);
    profile->SavePersistentResourceCount("HOBRing", 7.9f);
    room.Open();

    EXPECT_EQ(room.SpriteOf("QV_COMPLETE_LEVEL_10"), "achievements/level-10");
    EXPECT_EQ(room.SpriteOf("QV_COMPLETE_LEVEL_20"), "hud/cup-grey");
    EXPECT_FLOAT_EQ(room.Get<Picture>("HOBSword/Fill")->FillAmount(), 3.0f / 9);
    EXPECT_FLOAT_EQ(room.Get<Picture>("HOBRing/Fill")->FillAmount(), 1);
    EXPECT_FLOAT_EQ(room.Get<Picture>("HOBStaff/Fill")->FillAmount(), 0);
    EXPECT_EQ(room.Find("HOBSword/Count")->GetInChildren<Text>()->GetText(), "1/9");  // the levels where it was found

    room.player.MoveTo(room.player.PointOf("HOBSword"));
    room.Frames(2);
    ASSERT_TRUE(room.Find("TrophyTooltip")->ActiveSelf());
    EXPECT_EQ(room.Get<Text>("TrophyTooltip/Text")->GetText(),
              "<size=30><color=#62370E>Elven Blade\n3/9</size></color>\n"
              "<color=#82593F>Light as a feather,\nand it never needs sharpening.</color>");
    room.player.MoveTo(room.player.PointOf("QV_COMPLETE_LEVEL_10"));
    room.Frames(2);
    EXPECT_EQ(room.Get<Text>("TrophyTooltip/Text")->GetText(),
              "<size=30><color=#62370E>Pathfinder</size></color>\n<color=#82593F>Complete level 10.</color>");
    room.player.MoveTo({5, 5});
    room.Frames(2);
    EXPECT_FALSE(room.Find("TrophyTooltip")->ActiveSelf());
}

TEST(TrophyRoom, TheTooltipStaysInsideTheRoom) {
    struct Case {
        Vec2 pointer;
        Vec2 size;
        Vec2 at;
    };
    // A room of 1000 x 600 units on a screen of 2000 x 1000 pixels. A tooltip wider than the room keeps to its left.
    for (auto [pointer, size, at] : {Case{{1000, 500}, {200, 100}, {0, 0}},
                                     {{1500, 750}, {200, 100}, {250, 150}},
                                     {{1990, 990}, {200, 100}, {400, 250}},
                                     {{10, 5}, {200, 100}, {-400, -250}},
                                     {{1990, 500}, {1200, 100}, {100, 0}}}) {
        // The pointer's share of the screen, less a half, times the room gives the centre: 1500 of
        // 2000 is 0.75, so x is 0.25 * 1000 = 250. For 1990 that would be 495, but half the
        // tooltip must still fit, so x stops at 500 - 100 = 400. The one 1200 wide has its left
        // edge held at -500, which puts its centre at 100.
        EXPECT_EQ(MenuTooltip::PlaceInRoom(pointer, {2000, 1000}, {1000, 600}, size), at) << pointer.x;
    }
}

TEST(TrophyRoom, IsSmallerOnNarrowScreensAndReportsAllTrophiesOnce) {
    struct Case {
        Vec2Int screen;
        float scale;
    };
    for (auto [screen, scale] : {Case{{1024, 768}, 0.84375f}, {{1920, 1080}, 1}, {{1500, 1000}, 1}}) {
        Room room;
        room.screen.windowSize = screen;
        room.Frames(1);
        room.Open();
        EXPECT_FLOAT_EQ(room.Find("TrophyRoom/Root/Room/Content")->LocalScale().x, scale) << screen.x;
    }

    Room room;
    room.Open();
    room.player.Click("CloseTrophies");
    room.Seconds(0.3f);
    // Twenty-two completed achievements make the set, even under made-up ids. The second opening
    // then reports AllTrophiesWon after its own event; the third must not repeat it.
    for (int cup = 0; cup < 22; ++cup) {
        QuorvelPlayerProfile::Active()->CompleteAchievement(fmt::format("QV_SOME_{}", cup));
    }
    room.Open();
    room.player.Click("CloseTrophies");
    room.Seconds(0.3f);
    room.Open();
    EXPECT_EQ(Preferences::GetString("allTrophies"), "true");
    EXPECT_THAT(AnalyticsEvents(),
                ElementsAre("ScreenTrophiesOpened", "ScreenTrophiesOpened", "AllTrophiesWon", "ScreenTrophiesOpened"));
}

TEST(TrophyRoom, MenuItemsNameThemselvesAndTheTopPanelCountsTheLevelsOfAnArtifact) {
    TestApp app(R"(
        use: ExtrasStage
        objects: [{Canvas: {}, children: [{use: Label, name: Rings, TopPanelArtifact: {resource: HOBRing, maxCount: 7}}]}])");
    TestPlayer player(app);
    // Five counts are saved and three are counted. The bare HOBRing is the number of pieces, not a
    // level, and one of the numbered entries has to drop out as well.
    for (const char* found : {"HOBRing3", "HOBRing12", "HOBRing60", "HOBRing61", "HOBRing"}) {
        QuorvelPlayerProfile::Active()->SavePersistentResourceCount(found, 1);
    }
    app.Frames(2);
    EXPECT_EQ(app.Get<Text>("Rings")->GetText(), "3/7");

    player.MoveTo(player.PointOf("OpenTrophies"));
    app.Frames(2);
    ASSERT_TRUE(app.Find("Tooltip")->ActiveSelf());
    EXPECT_EQ(app.Find("Tooltip")->GetInChildren<Text>()->GetText(), "Trophy room");
    player.MoveTo({5, 5});
    app.Frames(1);
    EXPECT_FALSE(app.Find("Tooltip")->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
