/*
 * Checks what happens when a player finds a hidden object or a gem: the count kept in the profile,
 * the panel that slides in with the news, and the labels and icons that show it later. The tests
 * click objects in a small level, then read the panel's position through `PanelX` as time passes.
 * Loading the level again within a test keeps the counts, which is how later visits are checked.
 */
#include <gtest/gtest.h>

#include "game/level/profile/ResourceMarket.h"
#include "platform/app/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

using ResourceMarket::GetPersistentResource;

// The panels rest at -225 when away and at -5 when they are out; values between mean that one is
// moving.
float PanelX(TestGame& game, std::string_view panel) {
    return game.Get<Box>(panel)->AnchoredPosition().x;
}

TEST(HiddenObject, CountsOnlyWhileTheLevelRunsAndIsGoneOnTheNextVisit) {
    TestGame game({.objects = "[{use: HiddenObject, name: Trinket, at: [5, 3], with: {set: HOBAmulet, is: amulet}}]",
                   .prepare = [](QuorvelPlayerProfile& profile) {
                       profile.SavePersistentResourceCount("HOBAmulet", 5);
                       profile.SavePersistentResourceCount("HOBBag", 8);
                       profile.SavePersistentResourceCount("HOBOrb", 7);
                   }});
    game.Start();
    EXPECT_EQ(game.TextOf("HiddenObjectLine/Found"), "Not found");
    Ref<Level> level = Level::Instance();
    // Two clicks must come to nothing: one before the level has started, one while it is paused.
    // The count stays at 5 and the object stays in place for the third click.
    level->SetStarted(false);
    game.ClickOn("Trinket");
    level->SetStarted(true);
    level->SetPaused(true);
    game.ClickOn("Trinket");
    level->SetPaused(false);
    EXPECT_EQ(GetPersistentResource("HOBAmulet"), 5);

    game.ClickOn("Trinket");
    EXPECT_FALSE(World::Find("Trinket"));
    EXPECT_TRUE(World::Find("HOB_PS"));
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    EXPECT_EQ(profile->HiddenObjectsFound(), 1);
    EXPECT_EQ(profile->GetAchievementsCount(), 2);
    EXPECT_TRUE(profile->IsAchievementComplete(Achievements::QV_HIDDEN_OBJECTS_FOUND_3));

    game.Seconds(1);
    EXPECT_EQ(PanelX(game, "HiddenObjectWindow"), -5);
    // The profile began with 5 amulets, and this find makes 6 of 6.
    EXPECT_EQ(game.TextOf("HiddenObjectWindow"), "6/6");
    EXPECT_EQ(game.Get<Picture>("HiddenObjectWindow/Face/Find")->GetSprite()->Name(), "finds/amulet");
    game.Seconds(3);
    EXPECT_EQ(PanelX(game, "HiddenObjectWindow"), -225);
    EXPECT_FALSE(World::Find("HOB_PS"));

    Scenes::Load("Test");
    game.Start();
    EXPECT_FALSE(World::Find("Trinket"));
    EXPECT_EQ(game.TextOf("HiddenObjectLine/Found"), "Found");
}

TEST(HiddenObject, OneThatStaysCountsOnceAlsoInALevelWhoseNumberIsNoNumber) {
    TestGame game({.objects = "[{use: HiddenObject, name: Trinket, at: [5, 3], with: {set: HOBRing, is: ring}, "
                              "MetaObject: {dontDissapearIfCollected: true}}]",
                   .config = "{levelNum: 3b}"});
    // The object stays after it is collected, so it can be clicked on each visit. The panel reads
    // 1/7 both times, as the second click adds nothing.
    for (int visit = 0; visit < 2; ++visit) {
        Scenes::Load("Test");
        game.Start();
        game.ClickOn("Trinket");
        EXPECT_EQ(game.TextOf("HiddenObjectWindow"), "1/7");
    }
    // The level's number is joined to the resource's name as text, so "3b" gives "HOBRing3b".
    EXPECT_EQ(GetPersistentResource("HOBRing3b"), 1);
}

TEST(HiddenObject, AFindWhileThePanelLeavesBringsItBack) {
    TestGame game({.objects = "[{use: HiddenObject, name: First, at: [3, 3], with: {set: HOBRing, is: ring}}, "
                              "{use: HiddenObject, name: Second, at: [5, 3], with: {set: HOBOrb, is: orb}}]"});
    game.Start();
    game.ClickOn("First");
    game.Seconds(1);
    // Waits until the panel has left -5 but is still on its way to -225, so that the second find
    // catches it moving.
    ASSERT_TRUE(game.RunUntil([&] { return PanelX(game, "HiddenObjectWindow") < -40; }));
    game.ClickOn("Second");
    game.Seconds(1);
    EXPECT_EQ(PanelX(game, "HiddenObjectWindow"), -5);
    // The second find gives the panel a new stay of its own, after which it leaves as usual.
    game.Seconds(3);
    EXPECT_EQ(PanelX(game, "HiddenObjectWindow"), -225);
}

TEST(HiddenObject, ABonusLevelHasNoLabel) {
    TestGame game({.config = "{isBonus: true}"});
    game.Start();
    EXPECT_FALSE(game.Find("HiddenObjectLine")->ActiveSelf());
}

TEST(HiddenObject, MenusShowWhatIsMissingAndHowMuchWasFound) {
    TestApp app(R"(
        objects:
          - Canvas: {}
            children:
              - {use: Icon, name: Found, with: {level: 3}}
              - {use: Icon, name: Missing, with: {level: 4}}
              - {use: Label, name: Sum, HiddenObjectCounter: {resourceName: HOBBook, counter: .}})",
                {{"templates/Icon.yaml", R"(
                    params: {level: required}
                    Picture: {}
                    HiddenObjectIcon:
                      objectResource: HOBBook
                      level: $level
                      spritesList: [finds/amulet, finds/bag, finds/chain, finds/orb, finds/book]
                    children: [{SpriteMask: {}}])"}});
    // The key is the icon's resource followed by its level, so this marks level 3 as found. The
    // icon for level 3 hides, the one for level 4 stays, and the sum comes to 1.
    ResourceMarket::SavePersistentResource("HOBBook3", 1);
    app.Frames(1);
    EXPECT_FALSE(app.Find("Found")->ActiveSelf());
    EXPECT_TRUE(app.Find("Missing")->ActiveSelf());
    EXPECT_EQ(app.Get<Picture>("Missing")->GetSprite()->Name(), "finds/book");
    EXPECT_EQ(app.Get<Text>("Sum")->GetText(), "1/50");
}

TEST(GemWindow, AnnouncesTheGemOfAFinishedTask) {
    TestGame game({.objects = "[{use: Boulder, at: [-4, 0], with: {task: DigSapphire}}]",
                   .config = "{onLevelResources: {Food: 20}}"});
    game.Start();
    game.ClickOn("Boulder");
    game.Seconds(1);
    // A second after the click the task is not finished, so the panel must still be away. It may
    // come only with the gem.
    EXPECT_EQ(PanelX(game, "GemWindow"), -225);
    ASSERT_TRUE(game.RunUntil([&] { return PanelX(game, "GemWindow") == -5; }));
    EXPECT_EQ(game.TextOf("GemWindow"), "Sapphire found!");
    EXPECT_EQ(game.Get<Picture>("GemWindow/Face/Find")->GetSprite()->Name(), "finds/sapphire");
}

}  // namespace
}  // namespace Quorvel
