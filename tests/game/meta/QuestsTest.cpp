/*
 * Follows quests from the bare table up to the map: counting and paying in QuestTable, the gains
 * and finished tasks that feed it during a level, and the plates, windows and cups that show it. A
 * quest counts only once its achievements are complete, so the tests complete these in the profile
 * first. Counts and stages are kept there as persistent amounts such as "quest_harvest", which
 * lets a test start a quest midway or read its state without asking the quest. TestGame runs a
 * level, while TestApp is enough for the table and the map.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/level/profile/ResourceMarket.h"
#include "game/meta/quests/QuestTable.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

using ResourceMarket::GetPersistentResource;

TEST(Quest, PaysEachStageDropsTheSurplusAndRepeatsTheLast) {
    // The first stage wants 10 and pays 3, the second wants 4 and pays 7. As the last stage, the
    // second one repeats.
    TestApp app(TestApp::Options{.files = {{"assets/Gold.yaml", "class: Resource"}, {"assets/Chores.yaml", R"(
        class: QuestTable
        questName: Chores
        achievements: [QV_COMPLETE_LEVEL_10]
        moneyResource: Gold
        targetCount: [10, 4]
        reward: [3, 7])"}}});
    QuorvelPlayerProfile::Initialize();
    Ref<QuestTable> quest = ContentLibrary::Load<QuestTable>("Chores");
    std::vector<int> paid;
    Object listener;
    // The handler is reached through the class, not through this quest. The list keeps the rewards
    // in the order in which they are announced.
    QuestTable::QuestHandler.Add(&listener, [&](int reward, Ref<Sprite>) { paid.push_back(reward); });

    EXPECT_FALSE(quest->IsUnlocked());
    EXPECT_EQ(quest->AddCount(5), 0);  // closed: counts nothing
    EXPECT_EQ(quest->GetCount(), 0);

    QuorvelPlayerProfile::Active()->CompleteAchievement("QV_COMPLETE_LEVEL_10");
    EXPECT_EQ(quest->GetUnlockedAchievementsCount(), 1);
    EXPECT_EQ(quest->AddCount(9), 0);
    EXPECT_EQ(quest->GetStringState(), "9 / 10");
    EXPECT_FLOAT_EQ(quest->GetProgress(), 0.9f);
    // 9 + 5 = 14 passes the 10 of the first stage, which pays 3. The 4 left over would already
    // fill the second stage, but they are dropped and the count starts from 0.
    EXPECT_EQ(quest->AddCount(5), 3);
    EXPECT_EQ(quest->GetCount(), 0);  // not 4
    EXPECT_EQ(quest->GetState(), 1);
    EXPECT_EQ(quest->GetStringState(), "0 / 4");
    // Each round fills the last stage exactly, is paid 7 and leaves the state at 1, since there is
    // no stage after it.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(quest->AddCount(4), 7);
        EXPECT_EQ(quest->GetState(), 1);
    }
    // 3 + 7 + 7 = 17, the same three payments that the handler announced.
    EXPECT_EQ(GetPersistentResource("Gold"), 17);
    EXPECT_EQ(paid, (std::vector<int>{3, 7, 7}));
    // The stage is saved under the quest's name with "state" added to it.
    EXPECT_EQ(GetPersistentResource("Choresstate"), 1);
}

/// A level whose three quests are all open.
TestGame OpenQuests(std::string objects = "[]") {
    return TestGame({.objects = std::move(objects), .prepare = [](QuorvelPlayerProfile& profile) {
                         for (auto achievement : {"QV_COMPLETE_LEVEL_10", "QV_THREE_STARS_LEVELS_COMPLETE_5",
                                                  "QV_COMPLETE_LEVEL_20", "QV_ENEMIES_KILLED_GOBLIN"}) {
                             profile.CompleteAchievement(achievement);
                         }
                         // At 98 one whole gain gives 99 and pays nothing yet, while two more end
                         // the stage.
                         profile.SavePersistentResourceCount("quest_harvest", 98);
                     }});
}

TEST(QuestControllers, CountWholeGainsAndFinishedTasksAndSlideInTheReward) {
    TestGame game = OpenQuests("[{use: FallenLog, name: Log, at: [-2, 0.3]}]");
    game.Start();
    Ref<QuorvelLevel> level = QuorvelLevel::Current();
    Ref<Resource> food = ContentLibrary::Load<Resource>("Food");
    // From 0 to 0.9 no whole number is reached, so nothing is counted.
    level->AddResources(food, 0.9f);
    EXPECT_EQ(GetPersistentResource("quest_harvest"), 98);
    level->AddResources(food, 0.3f);  // 0.9 to 1.2: one whole more
    EXPECT_EQ(GetPersistentResource("quest_harvest"), 99);
    level->AddResources(food, -1.2f);  // spending does not count back
    // The store is back at about 0 after the spending, and 0.5 again reaches no whole number.
    level->AddResources(food, 0.5f);
    EXPECT_EQ(GetPersistentResource("quest_harvest"), 99);

    // Taken just before the payment, so the check does not depend on how many stars the profile
    // starts with.
    int stars = GetPersistentResource("Stars");
    // 0.5 to 2.5 passes 1 and 2, so the count goes from 99 to 101. That ends the stage: the count
    // returns to 0 and three stars are paid.
    level->AddResources(food, 2);
    EXPECT_EQ(GetPersistentResource("quest_harvest"), 0);
    EXPECT_EQ(GetPersistentResource("Stars"), stars + 3);
    game.Seconds(1);
    // The window rests at -5 while it shows the reward and waits out of the way at -261.
    EXPECT_EQ(game.Get<Box>("QuestPopUpWindow")->AnchoredPosition().x, -5);
    EXPECT_EQ(game.TextOf("QuestPopUpWindow/Face/Note"), "+3");
    EXPECT_EQ(game.Get<Picture>("QuestPopUpWindow/Face/Find")->GetSprite()->Name(), "icons/Food");
    game.Seconds(4);
    EXPECT_EQ(game.Get<Box>("QuestPopUpWindow")->AnchoredPosition().x, -261);

    // A reward while the one before slides out comes in again, rests and goes.
    level->AddResources(food, 250);
    // Chosen to fall while the window is sliding out, which the next check confirms: it has left
    // -5 when the second reward arrives.
    game.Seconds(3.45f);
    EXPECT_LT(game.Get<Box>("QuestPopUpWindow")->AnchoredPosition().x, -5);
    level->AddResources(food, 500);
    game.Seconds(1);
    EXPECT_EQ(game.Get<Box>("QuestPopUpWindow")->AnchoredPosition().x, -5);
    game.Seconds(4);
    EXPECT_EQ(game.Get<Box>("QuestPopUpWindow")->AnchoredPosition().x, -261);

    // A click sends the work off, and it counts as one for the lumber quest only when it is
    // finished, so the test waits for the count instead of a fixed time.
    game.ClickOn("Log");
    ASSERT_TRUE(game.RunUntil([] { return GetPersistentResource("quest_lumber") == 1; }, 30));
}

TEST(QuestView, ShowsAnOpenQuestsProgressAndItsWindow) {
    TestApp app(TestApp::Options{});
    QuorvelPlayerProfile::Initialize();
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    // These two achievements open the sawmill's quest but not the farm's, so one map shows both
    // looks: a plate on a whole building, and a ruin without a plate.
    profile->CompleteAchievement("QV_COMPLETE_LEVEL_10");
    profile->CompleteAchievement("QV_THREE_STARS_LEVELS_COMPLETE_5");
    profile->SavePersistentResourceCount("quest_lumber", 3);
    Scenes::Load("Map");
    app.Frames(3);
    EXPECT_TRUE(app.Find("Sawmill/Plate")->ActiveSelf());
    EXPECT_EQ(app.Get<Text>("Sawmill/Plate/Progress")->GetText(), "3 / 10");
    // 3 of 10 fills the bar to 0.3, in step with the text beside it.
    EXPECT_FLOAT_EQ(app.Get<Picture>("Sawmill/Plate/Fill")->FillAmount(), 0.3f);
    EXPECT_EQ(app.Get<Picture>("Sawmill/Building")->GetSprite()->Name(), "buildings/sawmill");
    EXPECT_FALSE(app.Find("Farm/Plate")->ActiveSelf());
    EXPECT_EQ(app.Get<Picture>("Farm/Building")->GetSprite()->Name(), "buildings/farm-ruin");
    EXPECT_EQ(app.Get<Picture>("Sawmill/Badges/First")->GetSprite()->Name(), "hud/cup");

    TestPlayer player(app);
    player.Click("Sawmill/Plate");
    Ref<SceneObject> window = app.Find("QuestWindow/Root");
    ASSERT_TRUE(window->ActiveSelf());
    EXPECT_EQ(app.Get<Text>("QuestWindow/Root/Frame/Body/Description")->GetText(), "Logs to clear off the roads: 10");
    EXPECT_EQ(app.Get<Text>("QuestWindow/Root/Frame/Body/Progress")->GetText(), "3 / 10");
    EXPECT_EQ(app.Get<Text>("QuestWindow/Root/Frame/Body/RewardRow/Reward")->GetText(), "3");
    EXPECT_EQ(app.Get<Picture>("QuestWindow/Root/Frame/Body/Icon")->GetSprite()->Name(), "icons/goal-clear");
}

TEST(QuestView, ItsCupsOpenTheListOfTheAchievementsThatRebuildIt) {
    TestApp app(TestApp::Options{});
    QuorvelPlayerProfile::Initialize();
    // Only the second of the sawmill's two achievements is complete, so the list has one grey cup
    // and one in colour to tell apart.
    QuorvelPlayerProfile::Active()->CompleteAchievement("QV_THREE_STARS_LEVELS_COMPLETE_5");
    Scenes::Load("Map");
    app.Frames(3);

    TestPlayer player(app);
    player.Click("Sawmill/Badges/First");
    ASSERT_TRUE(app.Find("BadgeList/Root")->ActiveSelf());
    // Returns a row's name and its cup's picture together, so one comparison covers both.
    auto row = [&](const char* name) {
        const std::string path = fmt::format("BadgeList/Root/Frame/Body/{}", name);
        return std::pair{app.Get<Text>(path + "/Name")->GetText(),
                         app.Get<Picture>(path + "/Cup")->GetSprite()->Name()};
    };
    EXPECT_EQ(row("First"), (std::pair<std::string, std::string>{"Pathfinder", "hud/cup-grey"}));
    EXPECT_EQ(row("Second"), (std::pair<std::string, std::string>{"Rising Star", "hud/cup"}));

    player.Click("BadgeList/Root/Frame/Buttons/Back");
    EXPECT_FALSE(app.Find("BadgeList/Root")->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
