/*
 * Checks small components that change how an object looks or whether it shows: animation
 * parameters, materials, masks and visibility by game mode. Each test builds a level from a
 * string, lets the component act as the level runs or a step switches something on, then reads the
 * result from the animator, the renderer or a scripted check. The cheat switch is shared by the
 * whole program, so the test that turns it on has to turn it off again.
 */
#include <gtest/gtest.h>

#include "engine/common/Cheats.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/objects/ObjectCases.h"
#include "tests/support/TestPlayer.h"
#include "tests/support/TestStory.h"

namespace Quorvel {
namespace {

// The roll lasts 3. At 1.5 the holder gets the plain progress, 0.5, while the ball gets the
// curve's value there, 1, since the curve climbs from 0 to 2. The pause of 3 is as long as the
// whole roll, so a clock that ran on would have ended it. After the pause, 1.4 more makes 2.9 and
// the ball still rolls; another 0.2 makes 3.1 and it is back in Empty.
TEST(Dressing, ABallRollsForThreeSecondsOfGameTime) {
    ObjectLevel level(
        "{name: Ball, Animator: {parameters: {Progress: 0}, states: {Empty: , Roll: }}}, {name: Holder, Animator: "
        "{parameters: {Progress: 0}, states: {Rest: , MoveBall: }}}, {name: It, AnimationByCurve: {curve: {0: 0, 1: "
        "2}, animator: Ball, parentAnimator: Holder}}, {name: Go, active: false, ActionOnEnable: {event: {on: It, "
        "call: Play}}}");
    level.Play("on Go; playing Ball = Roll; playing Holder = MoveBall; wait 1.5");
    EXPECT_NEAR(level.Get<Animator>("Ball")->GetFloat("Progress"), 1, 0.05f);
    EXPECT_NEAR(level.Get<Animator>("Holder")->GetFloat("Progress"), 0.5f, 0.03f);
    level.Play(
        "pause; wait 3; playing Ball = Roll; resume; wait 1.4; playing Ball = Roll; wait 0.2; playing Ball = Empty");
}

// The key plays the lock's solved riddle, whose end may open a gate: a tester's help, not a player's.
TEST(Dressing, TheFortsRiddleKeyPlaysItsSolvedRiddleOnlyForATester) {
    for (bool tester : {false, true}) {
        // Set before the level is built, so the lock lives its whole life under one setting.
        Cheats::SetEnabled(tester);
        ObjectLevel level("{name: Lock, Animator: {states: {Rest: , \"riddle done\": }}, FortEpic: }");
        level.Frames(2);
        TestPlayer(level).PressKey(Key::A);
        level.Frames(2);
        EXPECT_EQ(level.Get<Animator>("Lock")->CurrentState().name, tester ? "riddle done" : "Rest") << tester;
    }
    // The setting outlives the level, and later tests in the same run would otherwise start with
    // cheats on.
    Cheats::SetEnabled(false);
}

TEST(Dressing, ObjectsShownByGameMode) {
    // The object starts inactive so that the mode can be set before the component first wakes. In
    // the wrong mode, switching it on must leave it inactive.
    const std::string hard = "{name: It, active: false, HardModeObject: {difficulty: Hard}}";
    const std::string notHard = "{name: It, active: false, HardModeObject: {difficulty: Hard, isRevert: true}}";
    PlayAll({
        {"only in hard mode", hard, "mode Hard; on It; active It = true"},
        {"not in another", hard, "mode Normal; on It; active It = false"},
        {"all but hard: easy", notHard, "mode Easy; on It; active It = true"},
        {"all but hard: normal", notHard, "mode Normal; on It; active It = true"},
        {"all but hard: hard", notHard, "mode Hard; on It; active It = false"},
    });
}

TEST(Dressing, DirectionsAndVariants) {
    ObjectLevel level(
        "{name: Fox, Animator: {parameters: {VelocityX: 0, VelocityY: 0}, states: {Walk: }}, SequenceSelector: "
        "{direction: [0.5, 1]}}, {name: Go, active: false, ActionOnEnable: {event: {on: Fox, call: LookDown}}}, "
        "{name: Tree, Animator: {parameters: {Animation: 0}, states: {Sway: {loop: true, keys: {/offset: {0: [0, 0], "
        "1: [0, 1]}}}}}, AnimationSetter: }");
    // The parameters start at 0, so 0.5 and 1 can only have come from the selector's direction.
    // LookDown then replaces both values, giving 0 and -1.
    Ref<Animator> fox = level.Get<Animator>("Fox");
    EXPECT_EQ(fox->GetFloat("VelocityX"), 0.5f);
    EXPECT_EQ(fox->GetFloat("VelocityY"), 1);
    level.Play("on Go");
    EXPECT_EQ(fox->GetFloat("VelocityX"), 0);
    EXPECT_EQ(fox->GetFloat("VelocityY"), -1);
    // Either variant will do, but not the 0 the parameter starts with, which would mean the setter
    // never ran.
    const float variant = level.Get<Animator>("Tree")->GetFloat("Animation");
    EXPECT_TRUE(variant == 1 || variant == 2) << variant;
}

// With no sprites listed, the shader writes the colour and opacity into its own renderer's
// material. With a list, the listed sprites get treeMaterial and the lister's own renderer keeps
// what it had.
TEST(Dressing, ATreeShaderTintsItsOwnMaterialOrListsOthers) {
    ObjectLevel level(
        "{name: Own, SpriteRenderer: , TreeShader: {multiplyColor: '#FF000080', overlayOpacity: 0.25}}, "
        "{name: Leaves, SpriteRenderer: }, {name: Lister, SpriteRenderer: , TreeShader: {sprites: [Leaves], "
        "treeMaterial: Gleam}}");
    Material& own = level.Get<SpriteRenderer>("Own")->OwnMaterial();
    EXPECT_EQ(own.GetFloat("_overlayOpacity"), 0.25f);
    EXPECT_EQ(own.GetColor("_multiplyColor").r, 1);
    // The very material held by the library is expected here, not a copy with equal values.
    EXPECT_EQ(level.Get<SpriteRenderer>("Leaves")->SharedMaterial(), ContentLibrary::Load<Material>("Gleam"));
    EXPECT_NE(level.Get<SpriteRenderer>("Lister")->SharedMaterial(), ContentLibrary::Load<Material>("Gleam"));
}

TEST(Dressing, MasksCutOutASpriteInTheListedLevels) {
    struct Case {
        const char* levelNum;
        Masking masking;
    };
    // The number at the start of the level's name decides: "4b" counts as 4, which is listed,
    // while "b" has no number and masks nothing. Naming Case in the first entry lets the rest be
    // plain braces.
    for (auto [levelNum, masking] : {Case{"4", Masking::VisibleOutsideMask},
                                     {"5", Masking::None},
                                     {"4b", Masking::VisibleOutsideMask},
                                     {"b", Masking::None}}) {
        TestStory story(
            fmt::format("with: {{levelNum: '{}'}}\nobjects: [{{name: It, SpriteRenderer: , MaskSwitcher: "
                        "{{nums: [2, 4]}}}}]",
                        levelNum));
        EXPECT_EQ(story.Get<SpriteRenderer>("It")->MaskInteraction(), masking) << levelNum;
    }
}

}  // namespace
}  // namespace Quorvel
