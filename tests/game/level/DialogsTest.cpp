/*
 * Checks that dialog lines come up one at a time on the proper side, that they hold back the level
 * while they show, and that the wording of the level files suits the speaker. The first two tests
 * play a game with dialogs of their own and move on by clicking; the last loads the levels from
 * the data directory and steps through their openings by calling DialogsUI directly.
 */
#include <regex>

#include <gtest/gtest.h>

#include "game/level/dialogs/DialogsUI.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

/// "L:text" or "R:text"; empty when nobody speaks.
std::string Spoken(const TestGame& game) {
    // A side counts as speaking when both its bubble and its portrait are found. If both sides
    // spoke at once, the two would be joined, as in "L:aR:b", and no expected line would match.
    std::string spoken;
    for (std::string side : {"Left", "Right"}) {
        if (World::Find(side + "Bubble") && World::Find(side + "Portrait")) {
            spoken += side.substr(0, 1) + ":" + game.TextOf(side + "Bubble/Words");
        }
    }
    return spoken;
}

void Give(std::string_view resource) {
    Level::Instance()->ModifyResourceCount(ContentLibrary::Load<Resource>(resource), 1);
}

TEST(Dialogs, TheOpeningTakesTurnsAndLeadsToTheClickToStart) {
    // Lines change sides by turns, starting on the left; d would fall to the right but asks for
    // Left. Index 3 is the last of the four, counted from 0, so closing it brings the banner.
    TestGame game({.config = R"({dialogs: [{text: a}, {text: b}, {text: c}, {text: d, position: Left}],
                                showClickToStartTrigger: {use: DialogClosed, with: {index: 3}}})"});
    game.Seconds(2);
    game.player.Click("CloseBriefing");
    // The pause must not hold up the opening: nothing is said after 0.3 seconds, but by 0.6 the
    // first line is there, with no time played after the pause ends.
    Level::Instance()->SetPaused(true);
    game.Seconds(0.3f);
    EXPECT_EQ(Spoken(game), "");
    game.Seconds(0.3f);
    Level::Instance()->SetPaused(false);
    for (auto line : {"L:a", "R:b", "L:c", "L:d"}) {
        EXPECT_EQ(Spoken(game), line);
        EXPECT_TRUE(Level::Instance()->IgnoreMouse());
        EXPECT_FALSE(World::Find("Banner"));
        game.player.Click("NextLine");
    }
    game.Seconds(0.3f);
    EXPECT_EQ(Spoken(game), "");
    EXPECT_TRUE(World::Find<DialogsUI>()->IsAllDialogsShown());
    EXPECT_FALSE(Level::Instance()->Started());
    game.player.Click("Banner");
    EXPECT_TRUE(Level::Instance()->Started());
    EXPECT_FALSE(Level::Instance()->IgnoreMouse());
}

TEST(Dialogs, InPlayTheyStopTheClockAndComeOnceEachInTheOrderOfTheirEvents) {
    TestGame game({.config = R"({dialogs: [{text: on_food, trigger: {use: Stored, with: {resource: Food, count: 2}}},
                                          {text: on_wood, trigger: {use: Stored, with: {resource: Wood, count: 2}}},
                                          {text: on_iron, trigger: {use: Stored, with: {resource: Iron, count: 2}}}]})"});
    game.Start();
    std::string told;
    // The number is the dialog's place in the config, so on_iron is 2. Recording it with the event
    // shows that a line is hidden before the next one appears.
    EventRecorder<DialogEvent> recorder(
        [&](const DialogEvent& event) { told += fmt::format("{}{} ", NameOf(event.EventSubtype()), event.Target()); });
    for (auto resource : {"Iron", "Food", "Wood", "Food", "Wood", "Iron"}) {
        Give(resource);
    }
    float time = Level::Instance()->CurrentLevelTime();
    game.Seconds(1);
    EXPECT_EQ(Level::Instance()->CurrentLevelTime(), time);
    for (auto line : {"L:on_iron", "R:on_wood", "L:on_food"}) {
        EXPECT_EQ(Spoken(game), line);
        EXPECT_FALSE(Level::Instance()->Started());
        game.player.Click("NextLine");
    }
    EXPECT_EQ(told, "Show2 Hide2 Show1 Hide1 Show0 Hide0 ");
    EXPECT_TRUE(Level::Instance()->Started());
}

// The elder druid speaks on the left and calls the crew "little builders"; their foreman answers on the right and
// calls him "Elder". A line given to the wrong side has the druid calling himself Elder.
TEST(Dialogs, EveryLevelsOpeningGivesEachLineToWhoeverItsWordsBelongTo) {
    // Elder counts when it opens the text or follows a comma, as in an address; "the Elder" and
    // "Elders" do not match.
    const std::regex druidsWords("little builders"), foremansWords("(^|, )Elder\\b");
    std::vector<std::string> misspoken;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(QUORVEL_DATA_DIR) / "levels")) {
        TestApp app;
        Scenes::Load(file.path().stem().string());
        app.Seconds(0.5f);
        World::Find<DialogsUI>()->ForceShow();
        app.Seconds(1);
        // Looks at up to eight lines and stops early when nobody speaks. Right is merely the
        // fallback when the left side is incomplete, so its bubble and portrait are checked before
        // the text is read.
        for (int line = 0; line < 8; ++line) {
            app.Seconds(0.3f);
            std::string side = World::Find("LeftBubble") && World::Find("LeftPortrait") ? "Left" : "Right";
            Ref<SceneObject> bubble = World::Find(side + "Bubble");
            if (!bubble || !World::Find(side + "Portrait")) {
                break;
            }
            const std::string words =
                World::Find(side + "Bubble/Words")->GetInChildren<Text>(Include::Inactive)->GetText();
            if (std::regex_search(words, side == "Left" ? foremansWords : druidsWords)) {
                misspoken.push_back(file.path().stem().string() + " " + side + ": " + words);
            }
            World::Find<DialogsUI>()->Hide();  // as the click on the line does
        }
    }
    EXPECT_TRUE(misspoken.empty()) << testing::PrintToString(misspoken);
}

}  // namespace
}  // namespace Quorvel
