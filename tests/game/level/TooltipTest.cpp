/*
 * Checks the text and the place of the level's tooltip, driving it both by the pointer through
 * OrdersLevel and directly through Tooltip::Show. Expected texts are spelled out with their
 * markup, so a change in colour, sprite or order of the costs fails here as well as a change in
 * wording. Places are compared with fractions of the canvas, which keeps them independent of the
 * window's size.
 */
#include <gtest/gtest.h>

#include "game/level/marks/Placement.h"
#include "game/level/tooltip/TaskText.h"
#include "game/level/tooltip/Tooltip.h"
#include "platform/ui/layout/Box.h"
#include "tests/game/level/OrdersLevel.h"

namespace Quorvel {

namespace {

// The colour goes in without its "#", which the format adds. The worker of a task that needs just
// one has no number, so the tests write that sprite by hand.
std::string Amount(std::string_view sprite, std::string_view color, std::string_view count) {
    return fmt::format("<sprite=\"{}\" index=0><color=#{}>{}</color>", sprite, color, count);
}

TEST(Tooltip, TellsTheCostsAndTheYieldOfAnObjectsOnlyTask) {
    OrdersLevel level(R"(
        objects:
          - {use: Chore, name: Log, at: [-2, 0], with: {yield: {Food: 1.5}}}
          - {use: Chore, name: Hut, with: {tasks: {taskDescription: 'Two\nlines', taskCostsNew: {Wood: 6, Worker: 2}}}}
          - {use: Chore, name: Choice, at: [2, 0], with: {tasks: [Chop, Pick]}})");
    const std::string chop = "Chop <sprite=\"Worker\" index=0>\n" + Amount("Wood", "62370E", "2");
    level.Hover("Log");
    EXPECT_EQ(level.TooltipText(), chop + "\n+" + Amount("Food", "228F22", "1.5"));
    level.Hover("Hut");
    // The worker comes ahead of the wood although the template lists the wood first. Both stand in
    // the colour of a cost that cannot be met, unlike the log's 2 wood.
    EXPECT_EQ(level.TooltipText(),
              "Two\nlines\n" + Amount("Worker", "CC392A", "2") + "\n" + Amount("Wood", "CC392A", "6"));
    level.Click("Hut");
    // A refusal names the whole number of workers but only the missing part of a resource: the hut
    // costs 6 wood and 1 is lacking, so the level holds 5.
    EXPECT_EQ(level.TooltipText(),
              "Not enough resources\n<color=#CC392A>More workers needed (2)\n" + Amount("Wood", "CC392A", "1"));
    level.Hover("Log");
    EXPECT_TRUE(level.TooltipText().starts_with(chop)) << "a hover replaces a refusal at once";
    // Choice offers two tasks, so there is no single cost to tell, and the log's text has to go
    // too.
    level.Hover("Choice");
    EXPECT_EQ(level.TooltipText(), "");

    Ref<LevelObject> log = level.Get<LevelObject>("Log");
    // A bonus task swaps the worker's sprite, and a hidden yield keeps its line but shows question
    // marks instead of food.
    EXPECT_EQ(TaskText(log, log->CurrentState()->Tasks()[0], {.isBonus = true, .hidesYield = true}),
              "Chop <sprite=\"WorkerB\" index=0>\n" + Amount("Wood", "62370E", "2") + "\n???");
}

TEST(Tooltip, KeepsItsMarginAndGoesWithItsObject) {
    OrdersLevel level(R"(
        objects: [{use: Chore, name: Log, at: [9.2, 0]}])");
    level.Hover("Log");
    // The right margin is 100 of 1920 parts of the canvas width. Only x is compared, so the 0
    // given for y has no effect.
    EXPECT_NEAR(level.Get<Box>("LevelTooltip")->ScreenRect().max.x,
                level.player.PointOf("Canvas", {1820 / 1920.0f, 0}).x, 0.1);
    // The pointer stays where it was, so the text has to go because the object did.
    level.Find("Log")->Destroy();
    level.Frames(2);
    EXPECT_EQ(level.TooltipText(), "");

    level.player.MoveTo(level.player.PointOf("Wood counter/Amount"));
    EXPECT_EQ(level.TooltipText(), "Wood");

    // The text of a button at the screen's edge keeps the same margin.
    Ref<SceneObject> counter = level.Find("Wood counter");
    PlaceAtScreenPoint(*counter, level.player.PointOf("Canvas", {1, 0.5f}));
    Tooltip::Instance()->Show("wood", *counter);
    level.Frames(1);
    EXPECT_EQ(level.TooltipText(), "Wood");
    EXPECT_NEAR(level.Get<Box>("LevelTooltip")->ScreenRect().max.x,
                level.player.PointOf("Canvas", {1820 / 1920.0f, 0}).x, 0.1);
}

TEST(Tooltip, NamesALevelByItsNumberForTenSeconds) {
    OrdersLevel level("");
    // The number is read without the letter after it, so "Bonus 3b" gives 3. "Map2", whose digit
    // is joined to the word, gives 0.
    for (auto [scene, text] : {std::pair{"Level 12", "Wood 12"}, {"Bonus 3b", "Wood 3"}, {"Map2", "Wood 0"}}) {
        Tooltip::Instance()->Show("wood", scene, *level.Find("Counters"));
        EXPECT_EQ(level.TooltipText(), text);
    }
    // The two waits end on either side of the limit, at 9.9 and 10.1 seconds.
    level.Seconds(9.9f);
    EXPECT_NE(level.TooltipText(), "");
    level.Seconds(0.2f);
    EXPECT_EQ(level.TooltipText(), "");
}

}  // namespace

}  // namespace Quorvel
