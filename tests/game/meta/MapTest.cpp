/*
 * Runs the level map in a test app and checks which stops open, what they show, where the selector
 * and the scrolling go, and how tooltips, bonus levels, star gates and the tester button behave.
 * Most tests build a MapGame, which fills the profile and then loads a scene: "Test", the small
 * map below with a few stops at known positions, or the game's own "Map" or "MapCE". When a test
 * changes the profile later, it dispatches a LevelUnlockEvent or loads the scene again to have the
 * map take notice.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/common/Cheats.h"
#include "engine/common/events/EventManager.h"
#include "engine/common/profiles/ProfileManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/profile/ResourceMarket.h"
#include "game/meta/map/Map.h"
#include "game/meta/map/MapFocus.h"
#include "platform/app/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugInterface.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestPlayer.h"

namespace Quorvel {
namespace {

// One won level to put into the profile before the map loads; MapGame marks it complete whatever
// its number of stars.
struct Result {
    std::string level;
    int stars;
};

/// Parts of a map like the game's, with three levels and a bonus level on the valley and one level past it.
constexpr const char* smallMap = R"(
    objects:
      - {name: Camera, Camera: {orthographicSize: 5}, MapCameraSetCorrectSize: {affectedObjects: [Cloud, Interface/Sign]}}
      - {name: Cloud, at: [1, 1]}
      - {name: Texts, LocalizationManager: }
      - {name: Analytics, AnalyticsManager: }
      - name: MapLogic
        Map:
          selectedLevelImage: Base/Viewport/Content/Selector/Pennant
          selectorBase: Base/Viewport/Content/Selector/Pennant
          selectorCollector: Collector/Viewport/Content/Selector/Pennant
          baseMap: {MapBtn: ToCollector, MapObj: Base}
          collectorMap: {MapBtn: ToBase, MapObj: Collector}
      - name: Interface
        Canvas: {}
        children:
          - use: MapView
            name: Base
            with:
              width: 4000
              panels: []
              levels:
                - {use: MapLevel, at: [200, 500], with: {level: 1, after: Level 1, find: HOBRing}}
                - {use: MapLevel, at: [600, 500], with: {level: 2, after: Level 1, find: HOBStaff}}
                - name: Bonus
                  at: [800, 700]
                  Box: {anchor: BottomLeft, width: 100, height: 100}
                  Picture: map/bonus
                  Button: {}
                  LevelButton: {levelScene: Level bonus 1, activeAfterLevel: Level 2, bonusLevelNum: 1,
                                stars0Sprite: map/level-0, stars1Sprite: map/level-1, stars2Sprite: map/level-2,
                                stars3Sprite: map/level-3}
                - {use: MapLevel, at: [3000, 500], with: {level: 3, after: Level 2, find: HOBRing}}
                - {use: MapLevel, at: [3400, 500], with: {level: 40, after: Level 3, find: HOBRing}}
          - use: MapView
            name: Collector
            active: false
            with:
              width: 2000
              panels: []
              levels: [{use: MapLevel, at: [300, 500], with: {level: 41, after: Level 40, find: HOBRing}}]
          - {use: Button, name: ToCollector, with: {onClick: {on: MapLogic, call: OpenCollectorsMap}}}
          - {use: Button, name: ToBase, active: false, with: {onClick: {on: MapLogic, call: OpenBaseMap}}}
          - {name: Sign, at: [100, 100], Box: [10, 10]}
          - use: LevelTooltip)";

/// A map scene loaded over a profile that has these results, and whose tutorial is off.
class MapGame : public TestApp {
public:
    // The order matters: the profile has to hold the results before the scene is loaded, because
    // the map picks its open stops and its selected level on entering. The small map is registered
    // under the name Test, and another scene name loads that scene instead. The frames at the end
    // let the map settle before a test reads it.
    explicit MapGame(const std::vector<Result>& results, std::string_view scene = "Test")
        : TestApp(Options{.files = {{"scenes/Test.yaml", smallMap}}}) {
        QuorvelPlayerProfile::Initialize();
        QuorvelPlayerProfile::Active()->SavePersistentResourceCount("tutorial", 0);
        for (const Result& result : results) {
            LevelResult& saved = QuorvelPlayerProfile::Active()->GetLevelResult(result.level);
            saved.SetComplete(true);
            saved.SetStarsCount(result.stars);
        }
        Scenes::Load(std::string(scene));
        Frames(3);
    }

    Ref<Map> GetMap() const { return World::Find<Map>(); }
    bool IsOpen(std::string_view button) const { return Get<Button>(button)->Interactable(); }
    std::string SpriteOf(std::string_view button) const { return Get<Picture>(button)->GetSprite()->Name(); }
    // Looks up the selector of the base map whichever map is showing, so it says nothing about the
    // collector's selector.
    Vec3 SelectorPosition() const {
        return GetMap()->BaseMap().MapObj->FindChild("Viewport/Content/Selector")->Position();
    }

    TestPlayer player{*this};
};

TEST(Map, AFreshProfileOpensOnlyTheFirstLevelAndPlaysIt) {
    MapGame game({}, "Map");
    EXPECT_TRUE(game.IsOpen("Level 1"));
    EXPECT_EQ(game.SpriteOf("Level 1"), "map/level");
    EXPECT_EQ(game.GetMap()->SelectedLevel(), "Level 1");
    EXPECT_TRUE(game.Find("BaseMap")->ActiveSelf());
    EXPECT_FALSE(game.Find("CollectorMap")->ActiveSelf());
    EXPECT_FALSE(game.Get<Button>("ToCollectorMap")->Interactable());
    // The button to the collector's map is not interactable, yet it still answers the pointer with
    // a tooltip that says what opens it.
    game.player.MoveTo(game.player.PointOf("ToCollectorMap"));
    game.Frames(2);
    EXPECT_EQ(game.Find("LevelTooltip")->GetInChildren<Text>()->GetText(),
              "Win level 40 to go on to the collector's map");

    game.player.Click("Play");
    EXPECT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Level 1"; }, 10));
}

TEST(Map, TheWayToTheCollectorsMapOpensWithTheFortiethLevel) {
    MapGame game({{"Level 1", 3}, {"Level 40", 2}}, "Map");
    // With Level 40 won the map opens on the collector's side, so the test first goes back to the
    // valley to see the button that leads over.
    EXPECT_TRUE(game.Find("CollectorMap")->ActiveSelf());
    game.player.Click("ToBaseMap");
    game.Frames(2);
    ASSERT_TRUE(game.Find("BaseMap")->ActiveSelf());
    EXPECT_TRUE(game.IsOpen("ToCollectorMap"));
    EXPECT_EQ(game.SpriteOf("Level 1"), "map/level-3");
    game.player.MoveTo(game.player.PointOf("ToCollectorMap"));
    game.Frames(2);
    EXPECT_EQ(game.Find("LevelTooltip")->GetInChildren<Text>()->GetText(), "The road goes on past the valley");
    game.player.Click("ToCollectorMap");
    EXPECT_TRUE(game.Find("CollectorMap")->ActiveSelf());
    EXPECT_FALSE(game.Find("BaseMap")->ActiveSelf());
}

TEST(Map, OpensLevelsAfterTheWonOnesAndShowsTheirStars) {
    MapGame game({{"Level 1", 2}, {"Level 2", 5}});
    EXPECT_EQ(game.SpriteOf("Level 1"), "map/level-2");
    EXPECT_EQ(game.SpriteOf("Level 2"), "map/level-3");  // any count from three on
    // Level 3 opens because Level 2 is won, but has no result itself and so keeps the plain
    // sprite. Level 40 waits for Level 3 and stays shut; the bonus stop waits for Level 2 and is
    // open.
    EXPECT_TRUE(game.IsOpen("Level 3"));
    EXPECT_EQ(game.SpriteOf("Level 3"), "map/level");
    EXPECT_FALSE(game.IsOpen("Level 40"));
    EXPECT_TRUE(game.IsOpen("Bonus"));
    // The bonus level is the last open button, but never the one selected on entering.
    EXPECT_EQ(game.GetMap()->SelectedLevel(), "Level 3");
    EXPECT_EQ(game.SelectorPosition(), game.Find("Level 3")->Position());
    // The map has scrolled to show it.
    EXPECT_GT(game.Get<ScrollView>("Base")->NormalizedPosition().x, 0.5f);
}

// A stop shows the set of its level's hidden object until that piece is found, whether or not the level is open.
TEST(Map, AStopShowsItsHiddenObjectUntilItIsFound) {
    MapGame game({{"Level 1", 3}});
    // The key is the set's name with the level's number, so it hides the ring of Level 1 alone:
    // Level 3 has a ring too and still shows it. MapGame has already loaded the scene, so it is
    // loaded again for the stops to read the new resource.
    ResourceMarket::SavePersistentResource("HOBRing1", 1);
    Scenes::Load("Test");
    game.Frames(3);
    EXPECT_FALSE(game.Find("Level 1/Find")->ActiveSelf());
    ASSERT_TRUE(game.Find("Level 2/Find")->ActiveSelf());
    EXPECT_EQ(game.SpriteOf("Level 2/Find"), "finds/staff");
    EXPECT_TRUE(game.Find("Level 3/Find")->ActiveSelf());
}

TEST(Map, ClicksSelectOpenLevelsOnly) {
    MapGame game({{"Level 1", 3}});
    // On entering, the map scrolls to its selected level. Going back to the start puts the first
    // stops on the screen, where the player can click them.
    game.Get<ScrollView>("Base")->SetNormalizedPosition({0, 0});
    game.Frames(1);
    game.player.Click("Level 1");
    EXPECT_EQ(game.GetMap()->SelectedLevel(), "Level 1");
    EXPECT_EQ(game.SelectorPosition(), game.Find("Level 1")->Position());
    game.player.Click("Bonus");  // locked: the level won before it is Level 2
    EXPECT_EQ(game.GetMap()->SelectedLevel(), "Level 1");
    game.player.Click("Level 2");
    EXPECT_EQ(game.GetMap()->SelectedLevel(), "Level 2");
}

TEST(Map, ThePlayersWindowLoadsTheMapThatTheChosenPlayerHasEarned) {
    MapGame game({{"Level 40", 2}}, "MapCE");
    ProfileManager& profiles = *ProfileManager::Instance();
    // The renamed profile keeps its Level 40. Bram comes into being by being set active, and then
    // Ada is made active again, so the window lists Ada in row 1 and Bram in row 2.
    ASSERT_TRUE(profiles.RenameActiveProfile("Ada"));
    ASSERT_TRUE(profiles.SetActiveProfile<QuorvelPlayerProfile>("Bram"));  // new: nothing won yet
    ASSERT_TRUE(profiles.SetActiveProfile<QuorvelPlayerProfile>("Ada"));
    // The collector's map opens with its first picture comic: paged through and closed.
    game.Seconds(0.3f);
    game.player.Click("PictureComicsWindow/Book/Root/Card/Next");
    game.player.Click("PictureComicsWindow/Book/Root/Card/Next");
    game.player.Click("PictureComicsWindow/Book/Root/Card/Close");
    // A player is chosen here; a new one is made from the main menu.
    auto choose = [&](std::string_view row) {
        // Opens the players' window from the greeting, picks a row and confirms. The waits give a
        // scene or window that has just come up time to take the next click.
        game.Seconds(0.3f);
        game.player.Click("Greeting");
        game.Seconds(0.3f);
        EXPECT_FALSE(game.Find("ProfilesWindow/Root/WindowFrame/Body/Actions/Add")->ActiveSelf());
        game.player.Click(fmt::format("ProfilesWindow/Root/WindowFrame/Body/Rows/{}", row));
        game.player.Click("ProfilesWindow/Root/WindowFrame/Buttons/Choose");
        game.Frames(3);
    };
    choose("Row 2");
    EXPECT_EQ(profiles.ActiveProfileName(), "Bram");
    ASSERT_EQ(Scenes::ActiveName(), "Map");
    // Bram has won nothing, so the map now comes up on the valley with the way on shut: the
    // results are those of the newly chosen profile.
    EXPECT_TRUE(game.Find("BaseMap")->ActiveSelf());
    EXPECT_FALSE(game.Get<Button>("ToCollectorMap")->Interactable());

    // Back to the first player, on the valley's map: it opens on the collector's part again.
    choose("Row 1");
    EXPECT_EQ(profiles.ActiveProfileName(), "Ada");
    EXPECT_EQ(Scenes::ActiveName(), "Map");
    EXPECT_TRUE(game.Find("CollectorMap")->ActiveSelf());
}

TEST(Map, TheFortiethLevelWonOpensTheCollectorsMapFirst) {
    MapGame game({{"Level 1", 3}, {"Level 2", 3}, {"Level 3", 3}, {"Level 40", 1}});
    EXPECT_FALSE(game.Find("Base")->ActiveSelf());
    EXPECT_FALSE(game.Find("ToCollector")->ActiveSelf());
    EXPECT_TRUE(game.Find("Collector")->ActiveSelf());
    EXPECT_TRUE(game.Find("ToBase")->ActiveSelf());
    EXPECT_EQ(game.GetMap()->GetMapObject(), game.Find("Collector"));
    // Level 41 waits for Level 40, which is won, so the collector's map has an open level to
    // select.
    EXPECT_EQ(game.GetMap()->SelectedLevel(), "Level 41");

    game.player.Click("ToBase");
    EXPECT_TRUE(game.Find("Base")->ActiveSelf());
    EXPECT_FALSE(game.Find("Collector")->ActiveSelf());
    EXPECT_EQ(game.GetMap()->GetMapObject(), game.Find("Base"));
    // Only the valley's buttons are walked now.
    EXPECT_EQ(game.GetMap()->SelectedLevel(), "Level 40");
}

TEST(Map, TheCollectorsMapWithNoLevelOpenYetOpensAtTheStartOfItsRoad) {
    MapGame game({{"Level 39", 3}, {"Level 40", 3}}, "Map");
    ASSERT_TRUE(game.Find("CollectorMap")->ActiveSelf());
    game.Frames(2);
    // With no open stop to go to, the focus and the scroll view must both stand at 0, the start of
    // the road.
    EXPECT_EQ(game.Get<MapFocus>("CollectorMap")->X(), 0);
    EXPECT_EQ(game.Get<ScrollView>("CollectorMap")->NormalizedPosition().x, 0);
    // The valley's own selector still goes to its last level.
    game.player.Click("ToBaseMap");
    game.Frames(2);
    EXPECT_GT(game.Get<MapFocus>("BaseMap")->X(), 0.9f);
}

TEST(Map, AnUnlockReachesOnlyTheButtonsThatShow) {
    MapGame game({});
    EXPECT_FALSE(game.IsOpen("Level 2"));
    // Switched off before the event goes out, Level 3 misses it and stays shut although Level 2 is
    // now won. Switching it on again opens it without a second event, so a level button also reads
    // the profile when it becomes active.
    game.Find("Level 3")->SetActive(false);
    for (auto level : {"Level 1", "Level 2"}) {
        QuorvelPlayerProfile::Active()->GetLevelResult(level).SetComplete(true);
    }
    Dispatch(LevelUnlockEvent(LevelUnlockEventType::Unlocked));
    EXPECT_TRUE(game.IsOpen("Level 2"));
    // Complete without stars is a state of its own: the sprite is level-0, not the plain one of a
    // level that has not been won.
    EXPECT_EQ(game.SpriteOf("Level 1"), "map/level-0");
    EXPECT_FALSE(game.IsOpen("Level 3"));
    game.Find("Level 3")->SetActive(true);
    EXPECT_TRUE(game.IsOpen("Level 3"));
}

TEST(Map, LevelButtonsNameThemselvesUnderThePointer) {
    MapGame game({{"Level 1", 3}});
    game.Get<ScrollView>("Base")->SetNormalizedPosition({0, 0});
    game.Frames(1);
    Ref<SceneObject> tooltip = game.Find("LevelTooltip");
    // Gives the tooltip's text, or an empty string when the tooltip is hidden, so that a hidden
    // tooltip fails the comparison instead of passing with text left from an earlier hover.
    auto hover = [&](std::string_view button) {
        game.player.MoveTo(game.player.PointOf(button));
        game.Seconds(0.3f);
        return tooltip->ActiveSelf() ? tooltip->GetInChildren<Text>()->GetText() : std::string();
    };
    EXPECT_EQ(hover("Level 2"), "Level 2");
    // The text names level 4, though this stop is set to open after Level 2: the wording does not
    // come from activeAfterLevel.
    EXPECT_EQ(hover("Bonus"), "Win level 4 to open this bonus level");
    game.player.MoveTo({5, 5});
    game.Frames(1);
    EXPECT_FALSE(tooltip->ActiveSelf());
}

TEST(Map, TheMarshStarsStopStaysShutBelowFortyFiveStarsInAll) {
    // Levels 1 to 14 won with three stars each make 42; Level 15 brings the rest. Level 14, the stop's own
    // level, is won either way, so that only the count of stars can keep it shut.
    auto results = [](int lastStars) {
        std::vector<Result> won;
        for (int level = 1; level <= 14; ++level) {
            won.push_back({"Level " + std::to_string(level), 3});
        }
        won.push_back({"Level 15", lastStars});
        return won;
    };
    {
        // The inner scope ends this game before the next one starts, so the two apps and their
        // results do not overlap.
        MapGame game(results(3), "Map");
        EXPECT_TRUE(game.IsOpen("Level bonus 3")) << "45 stars";
    }
    MapGame game(results(2), "Map");
    EXPECT_FALSE(game.IsOpen("Level bonus 3")) << "44 stars";
    // Level 16 being open shows that Level 15 counts as won with two stars, so it is the total of
    // 42 + 2 = 44 that keeps the bonus stop shut.
    EXPECT_TRUE(game.IsOpen("Level 16"));
    Dispatch(LevelUnlockEvent(LevelUnlockEventType::Unlocked));
    EXPECT_FALSE(game.IsOpen("Level bonus 3")) << "news of an unlock leaves it shut at 44";
    QuorvelPlayerProfile::Active()->GetLevelResult("Level 15").SetStarsCount(3);
    Dispatch(LevelUnlockEvent(LevelUnlockEventType::Unlocked));
    EXPECT_TRUE(game.IsOpen("Level bonus 3")) << "the 45th star opens it";
}

TEST(Map, TheBonusButtonSaysWhatOpensItAndThenTakesTheMapToAnOpenBonusStop) {
    {
        MapGame game({}, "Map");
        Ref<SceneObject> tooltip = game.Find("LevelTooltip");
        EXPECT_FALSE(game.IsOpen("Bonus levels"));
        game.player.MoveTo(game.player.PointOf("Bonus levels"));
        game.Seconds(0.3f);
        ASSERT_TRUE(tooltip->ActiveSelf());
        EXPECT_EQ(tooltip->GetInChildren<Text>()->GetText(), "Win more levels to open the bonus levels");
    }
    // Before Level 10, whose quest's tour would hold the map's buttons.
    MapGame game({{"Level 1", 3}, {"Level 2", 3}, {"Level 3", 3}, {"Level 4", 2}, {"Level bonus 1", 4}}, "Map");
    ASSERT_TRUE(game.IsOpen("Bonus levels"));
    // Measured while the column is tucked away, to compare with at the end, when it must have slid
    // back to the same x.
    const Vec2 column = game.player.PointOf("Bonus row");
    EXPECT_LT(column.x, 0) << "tucked away beyond the left edge";
    game.player.Click("Bonus levels");
    game.Seconds(1);
    EXPECT_GT(game.player.PointOf("Bonus row").x, 0);
    EXPECT_TRUE(game.IsOpen("Bonus 1"));
    // A bonus stop has a sprite for four stars, unlike an ordinary stop, where even five stars
    // show level-3.
    EXPECT_EQ(game.SpriteOf("Bonus 1"), "map/bonus-4");
    EXPECT_FALSE(game.IsOpen("Bonus 2"));
    EXPECT_FALSE(game.IsOpen("Bonus 3")) << "by stars";
    EXPECT_FALSE(game.IsOpen("Bonus 5")) << "the map stone is missing";

    Ref<ScrollView> view = game.Get<ScrollView>("BaseMap");
    view->SetNormalizedPosition({1, 0});  // at the far end, where the first bonus stop is off the screen
    game.player.Click("Bonus 1");
    game.Seconds(1);
    EXPECT_EQ(view->NormalizedPosition().x, 0) << "the stop lies too near the start of the map to be centred";
    EXPECT_GT(game.player.PointOf("Level bonus 1").x, 0);
    EXPECT_NEAR(game.player.PointOf("Bonus row").x, column.x, 1) << "the column slides away again";
}

TEST(MapScrollerButton, ScrollsWhileHeld) {
    MapGame game({});
    Ref<ScrollView> view = game.Get<ScrollView>("Base");
    const float start = view->NormalizedPosition().x;
    game.player.MoveTo(game.player.PointOf("Base/ScrollRight"));
    game.player.Press();
    game.Frames(60);  // 2.5 / 120 / 10 of the way a frame
    // Sixty frames at 2.5 / 1200 each move the view by 0.125. The fresh map starts at Level 1,
    // near its left end, so there is room to scroll that far to the right.
    EXPECT_NEAR(view->NormalizedPosition().x, start + 60 * 2.5f / 1200, 0.01f);
    game.player.Release();
    const float held = view->NormalizedPosition().x;
    game.Frames(30);
    EXPECT_NEAR(view->NormalizedPosition().x, held, 0.001f);
}

TEST(MapCamera, TakesInMoreOnANarrowScreen) {
    struct Case {
        Vec2Int screen;
        float size;
        bool moved;
    };
    // 1920 by 1080 is about 1.78 times as wide as high and gives size 5.4. The narrower shapes,
    // 1024 by 768 (1.33) and 1440 by 960 (1.5), give 6.4 and lift the Cloud, one of the scene's
    // affectedObjects, from y 1 to 1.54. The scene's own size of 5 is replaced in all three cases.
    for (auto [screen, size, moved] :
         {Case{{1920, 1080}, 5.4f, false}, {{1024, 768}, 6.4f, true}, {{1440, 960}, 6.4f, true}}) {
        // MapGame does not fit here: it loads the scene in its constructor, and the screen has to
        // get its size before that.
        TestApp app(TestApp::Options{.files = {{"scenes/Test.yaml", smallMap}}});
        app.screen.windowSize = screen;
        app.Frames(1);
        QuorvelPlayerProfile::Initialize();
        Scenes::Load("Test");
        app.Frames(1);
        EXPECT_EQ(Camera::Main()->OrthographicSize(), size) << screen.x;
        EXPECT_EQ(app.Find("Cloud")->Position(), moved ? Vec3(1, 1.54f, 0) : Vec3(1, 1, 0)) << screen.x;
    }
}

TEST(MapFocus, CentresItsTargetAndLeavesAMapThatFitsAtItsStart) {
    MapGame game({});
    Ref<MapFocus> focus = game.Get<MapFocus>("Base");
    // Level 3 is far enough from either end of the 4000 wide map to come to the middle of the
    // screen, within 2 pixels.
    focus->FocusOn(game.Get<Box>("Level 3"));
    game.Frames(1);
    EXPECT_NEAR(game.player.PointOf("Level 3").x, game.screen.windowSize.x / 2.0f, 2);

    game.Get<Box>("Base/Viewport/Content")->SetWidth(1000);  // narrower than the screen
    focus->FocusOn(game.Get<Box>("Level 1"));
    game.Frames(1);
    EXPECT_EQ(focus->X(), 0);
    EXPECT_EQ(game.Get<ScrollView>("Base")->NormalizedPosition().x, 0);
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

TEST(Map, TheTesterButtonWinsTheNextLevelOnlyInTesterMode) {
    for (bool tester : {false, true}) {
        MapGame game({{"Level 1", 1}});
        Cheats::SetEnabled(tester);
        game.Frames(2);
        auto shown =
            std::ranges::find(DebugInterface::Shown(), std::string("Unlock next level"), &DebugInterface::Widget::text);
        // In the pass without tester mode shown is the end iterator, so it may be read only inside
        // the branch below.
        ASSERT_EQ(shown != DebugInterface::Shown().end(), tester);
        if (tester) {
            // Level 1 is already won, so the next level is Level 2: it gets three stars, and
            // winning it opens Level 3.
            game.player.ClickAt(shown->center);
            game.Frames(2);
            EXPECT_EQ(QuorvelPlayerProfile::Active()->GetLevelResult("Level 2").StarsCount(), 3);
            EXPECT_EQ(game.SpriteOf("Level 2"), "map/level-3");
            EXPECT_TRUE(game.IsOpen("Level 3"));
            EXPECT_EQ(game.SpriteOf("Level 1"), "map/level-1");  // a won level stays as it was
        }
        // Cheats are switched by a static call and not through the game object, so they are turned
        // off again for whatever runs next.
        Cheats::SetEnabled(false);
    }
}

// A small scene sets star gates, level checks and bonus stops side by side over one profile. They
// are checked first as they stand after loading, then after a change to the profile and a
// LevelUnlockEvent, and last by their tooltips.
TEST(MapButtons, BonusLevelsAndGatesOpenByItemsAndStars) {
    TestApp app(TestApp::Options{.files = {{"assets/Key.yaml", "class: Resource"}, {"scenes/Test.yaml", R"(
        objects:
          - {name: Camera, Camera: {}}
          - {name: Texts, LocalizationManager: }
          - name: Interface
            Canvas: {}
            children:
              - {name: Gate6, at: [-700, 300], Box: [100, 100], Picture: {}, Button: {}, StarsCheck: {starsToActivate: 6}}
              - {name: Gate7, at: [-500, 300], Box: [100, 100], Picture: {}, Button: {}, StarsCheck: {starsToActivate: 7}}
              - {name: Shown, at: [-700, 0], Box: [90, 90], Picture: {}, Button: {}, LevelCheck: {activeAfterLevel: Level 4, hide: true}}
              - {name: Hidden, at: [-500, 0], Box: [90, 90], Picture: {}, Button: {}, LevelCheck: {activeAfterLevel: Level 5, hide: true}}
              - {name: Until4, at: [-300, 0], Box: [90, 90], Picture: {}, Button: {}, LevelCheck: {activeAfterLevel: Level 4, invert: true}}
              - {use: MapBonusLevel, at: [400, 300], with: {level: 1, after: Level 4}}
              - {use: MapBonusLevel, at: [700, 300], with: {level: 2, after: Level 4, item: Key}}
              - {use: MapBonusLevel, at: [1000, 300], with: {level: 3, after: Level 5}}
              - {use: MapBonusLevel, at: [1300, 300], with: {level: 4, after: Level 16}}
              - name: BonusWay
                at: [600, -200]
                Box: [100, 100]
                Picture: {}
                Button: {interactable: false}
                BonusMapButton:
              - use: LevelTooltip)"}}});
    QuorvelPlayerProfile::Initialize();
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    // The stars add up to 0 + 4 + 2 = 6, bonus levels included, so Gate6 opens and Gate7 stays
    // shut for want of one.
    for (auto [level, stars] : {std::pair{"Level 4", 0}, {"Level bonus 1", 4}, {"Level bonus 2", 2}}) {
        profile->GetLevelResult(level).SetComplete(true);
        profile->GetLevelResult(level).SetStarsCount(stars);
    }
    profile->SavePersistentResourceCount("Key", 0.9f);  // not a whole key
    Scenes::Load("Test");
    app.Frames(2);
    auto open = [&](std::string_view button) { return app.Get<Button>(button)->Interactable(); };
    auto sprite = [&](std::string_view button) { return app.Get<Picture>(button)->GetSprite()->Name(); };
    EXPECT_TRUE(open("Level bonus 1"));
    EXPECT_EQ(sprite("Level bonus 1"), "map/bonus-4");
    // Level bonus 2 was won with two stars and shows them, but 0.9 of a Key is not enough for its
    // item, so it is shut all the same.
    EXPECT_FALSE(open("Level bonus 2"));
    EXPECT_EQ(sprite("Level bonus 2"), "map/bonus-2");
    EXPECT_FALSE(open("Level bonus 3"));
    EXPECT_EQ(sprite("Level bonus 3"), "map/bonus");
    EXPECT_TRUE(open("Gate6"));
    EXPECT_FALSE(open("Gate7"));
    EXPECT_TRUE(app.Find("Shown")->ActiveSelf());
    EXPECT_FALSE(app.Find("Hidden")->ActiveSelf());
    // With invert the check works the other way round: Until4 is shut because Level 4 is won.
    EXPECT_FALSE(open("Until4"));

    // One star for Level 4 brings the total to 7, which Gate7 asks for, and winning Level 5 meets
    // the check on Hidden. The event then has both look again.
    profile->GetLevelResult("Level 4").SetStarsCount(1);
    profile->GetLevelResult("Level 5").SetComplete(true);
    Dispatch(LevelUnlockEvent(LevelUnlockEventType::Unlocked));
    EXPECT_TRUE(open("Gate7"));
    EXPECT_TRUE(app.Find("Hidden")->ActiveSelf());  // a hidden check still hears the news

    TestPlayer player(app);
    Ref<SceneObject> tooltip = app.Find("LevelTooltip");
    // BonusWay is not interactable, yet hovering over it brings up the tooltip.
    player.MoveTo(player.PointOf("BonusWay"));
    app.Seconds(0.3f);
    ASSERT_TRUE(tooltip->ActiveSelf());
    EXPECT_EQ(tooltip->GetInChildren<Text>()->GetText(), "Win more levels to open the bonus levels");
    app.Seconds(12);  // it stays while the pointer does
    EXPECT_TRUE(tooltip->ActiveSelf());
    player.MoveTo({5, 5});
    app.Frames(1);
    EXPECT_FALSE(tooltip->ActiveSelf());
    player.MoveTo(player.PointOf("Level bonus 1"));
    app.Seconds(0.3f);
    EXPECT_EQ(tooltip->GetInChildren<Text>()->GetText(), "Bonus level 1");
    player.MoveTo(player.PointOf("Level bonus 4"));
    app.Seconds(0.3f);
    // This stop is set to open after Level 16, but the tooltip speaks of level 23: as on the small
    // map, the text does not follow the scene's setting.
    EXPECT_EQ(tooltip->GetInChildren<Text>()->GetText(), "Win level 23 to open this bonus level");
}

}  // namespace
}  // namespace Quorvel
