/*
 * Plays through puzzles whose parts are wired to each other by name in the level text: a lock and
 * its wheels, a beam and its gems, levers, a pyramid, a pawn and a goat. Setting the state of one
 * part must change another, so the scripts depend on their order and on the waits between steps.
 * The rune lock alone runs in a TestGame, where a wheel is turned by a click; the others use
 * ObjectLevel scripts.
 */
#include <gtest/gtest.h>

#include "engine/game/objects/LevelObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/objects/ObjectCases.h"
#include "tests/support/TestGame.h"

namespace Quorvel {
namespace {

// The lock is right at 1, 0, 5 and the wheels start at 0, 9, 5. W1 steps to 1, which is not
// enough; W2 steps from 9 round to 0, and the first Wood is paid. W4 names the lock too but is not
// among its switchers, so turning it pays nothing. After W1 has left B and been switched off and
// on, the lock pays again. W3 then leaves 5, and the amount stays at 2.
TEST(Puzzles, TheLockOpensWheneverItsWheelsAreRight) {
    std::string objects =
        "{name: Lock, Animator: , CombinationLock: {combination: [1, 0, 5], resource: Wood, animator: ., switchers: "
        "[W1, W2, W3]}}";
    // One element has to name its type, from which the type of the list is deduced.
    for (auto [wheel, start] : {std::pair{1, 0}, {2, 9}, {3, 5}, {4, 0}}) {
        objects += fmt::format(
            ", {{use: SimThing, name: W{}, NumberSwitcher: {{incState: B, startNum: {}, combinationLock: Lock}}}}",
            wheel, start);
    }
    ObjectLevel(objects).Play(
        "set W1 B; amount Wood = 0; set W2 B; amount Wood = 1; set W4 B; amount Wood = 1; set W1 A; off W1; on W1;"
        "amount Wood = 2; set W3 B; amount Wood = 2");
}

// The starting numbers 1, 2 and 0 all differ, so a rune shown in the wrong place would be noticed.
TEST(Puzzles, EachWheelOfTheRuneLockShowsItsOwnRune) {
    // The three wheels report their first runes in one frame, as they do when a level starts.
    TestGame game({.objects = "[{use: CombinationLock, name: Lock, at: [0, 3], with: {combination: [3, 3, 3], wheels: "
                              "[W1, W2, W3]}}, {use: LockWheel, name: W1, at: [-4, 0], with: {lock: Lock}, "
                              "NumberSwitcher: {startNum: 1}}, {use: LockWheel, name: W2, at: [-2, 0], with: {lock: "
                              "Lock}, NumberSwitcher: {startNum: 2}}, {use: LockWheel, name: W3, at: [0, 0], with: "
                              "{lock: Lock}, NumberSwitcher: {startNum: 0}}]"});
    // Reads the sprites at the time of the call, so the same function serves before and after the
    // click.
    auto runes = [&] {
        std::string shown;
        for (std::string_view rune : {"Rune 1", "Rune 2", "Rune 3"}) {
            shown += game.Get<SpriteRenderer>(fmt::format("Lock/Shape/{}", rune))->GetSprite()->Name() + " ";
        }
        return shown;
    };
    game.Start();
    EXPECT_EQ(runes(), "locks/rune-1 locks/rune-2 locks/rune-0 ");

    game.ClickOn("W2");
    // Stops the test here if W2 never turns, since the runes could not have changed then.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<LevelObject>("W2")->CurrentStateName() == "Turned"; }));
    EXPECT_EQ(runes(), "locks/rune-1 locks/rune-3 locks/rune-0 ");
}

TEST(Puzzles, TheBeamFollowsTheGems) {
    std::string objects =
        "{name: Beam, LaserController: {ray1: R1, ray2: R2, ray3: R3, ray4: R4, ray5: R5, ray6: R6, ray3b: R3b}}";
    for (auto ray : {"R1", "R2", "R3", "R4", "R5", "R6", "R3b"}) {
        objects += fmt::format(", {{name: {}}}", ray);
    }
    for (auto gem : {"First", "Central", "Left", "Right"}) {
        // The index {0} puts the gem's name in twice, as the object's name and as `gem`.
        objects += fmt::format(
            ", {{use: SimThing, name: {0}, LaserSwitcher: {{gem: {0}, state1: A, state2: B, controller: Beam}}}}", gem);
    }
    // A change shows up late: 0.4 seconds after First is set R1 is still off, 0.2 later it is on.
    // Central trades R2 for R3. With Left and Right set, R3 gives way to R3b first and R4 follows
    // in a further step, with R6 lit and R5 dark. Setting Right back swaps R6 for R5.
    ObjectLevel(objects).Play(
        "wait 2; active R1 = false; set First B; wait 0.4; active R1 = false; wait 0.2; active R1 = true;"
        "active R2 = true; set Central B; wait 0.6; active R2 = false; active R3 = true;"
        "set Left B; set Right B; wait 0.1; active R3 = true; wait 0.8; active R3 = false; active R3b = true;"
        "active R4 = false; wait 0.6; active R3b = false; active R4 = true; active R5 = false; active R6 = true;"
        "set Right A; wait 0.6; active R5 = true; active R6 = false");
}

TEST(Puzzles, LeversPyramidAndPawn) {
    std::string levers;
    for (int num : {0, 1, 2}) {
        levers += fmt::format(
            "{{use: SimThing, name: L{0}, LeversMaze: {{targetState: B, initialState: A, num: {0}}}}},", num);
    }
    // `last` is what P2 carries besides its name: a plain setting makes it the end of the walk, a
    // PawnsTarget makes the pawn attack.
    auto pawn = [](std::string_view last) {
        return fmt::format(
            "{{name: P1}}, {{name: P2, {}}}, {{use: SimThing, name: Pawn, ChessPawn: {{waypoints: [P1, P2], "
            "targetObject: Other, targetState: B}}}}",
            last);
    };
    // In the second case L2 is pulled too early but stays until L1 is pulled; then L0 and L2 fall
    // back and L1 stays. Pulling L0 drops L1, and from there the right order holds. The pyramid
    // refuses twice, once with nothing and once with both resources, hence Wood = 2; with Food
    // alone it opens.
    PlayAll({
        {"levers in order stay", levers, "set L0 B; set L1 B; set L2 B; state L0 = B; state L1 = B"},
        {"a wrong pull is undone at the next", levers,
         "set L0 B; set L2 B; state L0 = B; set L1 B; state L0 = A; state L2 = A; state L1 = B;"
         "set L0 B; state L1 = A; set L1 B; set L2 B; state L0 = B; state L1 = B"},
        {"the pyramid wants the right offering alone",
         "{use: SimThing, name: It, Pyramid: {checkState: Check, openState: B, closeState: C, rightResource: Food, "
         "wrongResource: Iron, rightDialogResource: Diamonds, wrongDialogResource: Wood}}",
         "set It Check; state It = C; add Food 1; add Iron 1; set It Check; state It = C; amount Wood = 2;"
         "add Iron -1; set It Check; state It = B; amount Diamonds = 1"},
        {"a pawn walks to its end", pawn("layer: 0"),
         "active P1 = true; active P2 = false; set Pawn RunFinished; wait 0.1; exists P1 = false; active P2 = true;"
         "state Pawn = Idle; state Other = A; set Pawn RunFinished; state Pawn = Ready; state Other = B;"
         "set Pawn RunFinished; state Pawn = RunFinished"},
        {"or attacks", pawn("PawnsTarget: "),
         "set Pawn RunFinished; set Pawn RunFinished; state Pawn = Attack; state Other = A"},
    });
}

TEST(Puzzles, TheGoatJumpsUntilNoPointIsFree) {
    auto goat = [](bool cyclic) {
        std::string objects =
            fmt::format("{{use: SimThing, name: Goat, Goat: {{isCyclic: {}, jumpPoints: [G1, G2, G3]}}}}", cyclic);
        for (int i : {1, 2, 3}) {
            // G1 starts as the goat's own point; the points stand at x = 1, 2 and 3, so the goat's
            // x tells which one it is on.
            objects += fmt::format(
                ", {{use: SimThing, name: G{0}, at: [{0}, 0], LevelObject: {{currentStateName: {1}}}, GoatPoint: , "
                "WorkComponent: , Animator: , BoxCollider2D: }}",
                i, i == 1 ? "Goated" : "Free");
        }
        return objects;
    };
    // With G2 occupied the goat goes to G3, and G1 stays closed because the goat is not cyclic, so
    // the next check finds no free point. The cyclic goat frees the point it leaves: from G2 it
    // returns to G1, which stands before the free G3 in the list.
    PlayAll({
        {"past a point that is taken", goat(false),
         "solid G1 = false; set G2 Occupied; set Goat Check; state Goat = Teleporting; state G3 = Goated;"
         "set Goat Teleported; state Goat = Grounded; x Goat = 3; solid G3 = false; solid G1 = false;"
         "set Goat Check; state Goat = Charmed; set G3 Occupied; state Goat = Jump"},
        {"round and round", goat(true),
         "set Goat Check; set Goat Teleported; x Goat = 2; state G1 = Free; solid G1 = true; set Goat Check;"
         "set Goat Teleported; x Goat = 1"},
    });
}

}  // namespace
}  // namespace Quorvel
