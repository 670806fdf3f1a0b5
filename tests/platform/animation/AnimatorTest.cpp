/*
 * Checks how an animator plays keyed states onto the fields of a puppet's child and back to their
 * resting values. The fixture builds the puppet from a template; the tests start a state, change
 * parameters, let frames pass, then read the arm and the log. Events and state behaviours write to
 * that one log, so its text also proves their order. The last test loads faulty states instead and
 * reads the faults they raise.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tracer.h"

namespace Platform {
namespace {

// The animator reaches these fields by the names given in Describe. The color can be blended
// between keys, the word can only step, and "rest" is the value it returns to when no state keys
// it.
struct Lamp final : Behaviour {
    static void Describe(Schema<Lamp>& schema) {
        schema.Field("color", &Lamp::color);
        schema.Field("word", &Lamp::word);
    }

    Color color;
    std::string word = "rest";
};
REGISTER_CLASS(Lamp);

struct NotingState final : StateBehaviour {
    void HandleStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        Tracer::Note("+" + std::string(state.name));
    }
    void HandleStateExit(Animator&, const AnimatorStateInfo& state, int) override {
        Tracer::Note("-" + std::string(state.name));
    }
};
REGISTER_CLASS(NotingState);

class Animating : public testing::Test {
protected:
    // The members are built before this body runs, so the puppet already exists. One frame lets it
    // start, and emptying the log keeps the notes of that start out of the tests.
    Animating() {
        app.Frames(1);
        Tracer::Take();
    }

    TestApp app{TestApp::Options{{{"templates/Puppet.yaml", R"(
        Tracer:
        Animator:
          parameters: {Pace: 1, Tired: false}
          states:
            Idle:
            Wave:
              loop: true
              speedParameter: Pace
              keys:
                Arm/offset: {0: 0, 1: [4, 0]}
                Arm/Lamp.color: {0: 000000, 1: FFFFFF}
                Arm/word: {0: one, 0.5: two}
              events: {0: [{call: Say, with: Begin}], 0.5: [{call: Say, with: Half}]}
              transitions: {Yawn: {when: {Tired: true}}}
            Yawn: {length: 0.5, keys: {Arm/active: false}, transitions: Idle, behaviours: {class: NotingState}}
          layers: [{states: {Free: , Held: {keys: {Arm/at: [9, 9]}}}}]
        children: [{name: Arm, at: [1, 0], Lamp: }])"}}}};
    // The order of the members matters: the template is found through app, and Arm exists only
    // once the puppet has been made.
    Ref<Animator> animator = Instantiate(ContentLibrary::LoadTemplate("Puppet"))->Get<Animator>();
    Ref<SceneObject> arm = app.Find("Arm");
};

TEST_F(Animating, BlendsAndStepsFieldsAndFiresEventsEachRound) {
    animator->Play("Wave", 0, 0.25f);
    app.Frames(1);
    EXPECT_EQ(arm->Position(), Vec3(2, 0, 0));
    EXPECT_EQ(arm->Get<Lamp>()->color, (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(arm->Get<Lamp>()->word, "one");

    animator->SetFloat("Pace", 2);
    app.Seconds(0.7f);
    EXPECT_EQ(animator->CurrentState().length, 0.5f);
    EXPECT_NEAR(arm->Position().x, 1 + 4 * 0.65, 0.001);
    EXPECT_EQ(arm->Get<Lamp>()->word, "two");
    EXPECT_EQ(Tracer::Take(), "Puppet.Half Puppet.Begin Puppet.Half");
}

// Tired takes Wave to Yawn before its round is over. Yawn does not key the word, so it falls back
// to "rest"; after its 0.5 s the transition without a condition leads to Idle, and the arm is
// active again.
TEST_F(Animating, TransitionsLeadOnAndWhatIsNoLongerKeyedRests) {
    animator->Play("Wave", 0, 0.75f);
    app.Frames(2);
    animator->SetBool("Tired", true);
    app.Frames(1);
    EXPECT_EQ(animator->CurrentState().name, "Yawn");
    EXPECT_FALSE(arm->ActiveSelf());
    EXPECT_EQ(arm->Get<Lamp>()->word, "rest");

    app.Seconds(0.6f);
    EXPECT_TRUE(arm->ActiveSelf());
    EXPECT_EQ(Tracer::Take(), "+Yawn -Yawn");
}

// Layer 0 holds the states written directly under the animator, so Held, in the first entry of
// `layers`, is on layer 1. The reset shows at once, with no frame in between.
TEST_F(Animating, ALaterLayerWinsUntilTheReset) {
    animator->Play("Wave");
    animator->Play("Held", 1);
    animator->SetFloat("Pace", 3);
    app.Frames(5);
    EXPECT_EQ(arm->Position(), Vec3(9, 9, 0));

    animator->ResetToDefaults();
    EXPECT_EQ(arm->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(animator->GetFloat("Pace"), 1);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

// Each faulty state must raise exactly one fault. Key times have to rise, so 1 followed by 0 is
// refused.
TEST(Animator, WhatNamesNothingIsAMistake) {
    const std::pair<std::string, std::string> cases[] = {{"{keys: {Leg/at: 0}}", "there is no object 'Leg'"},
                                                         {"{keys: {glow: 1}}", "has no field glow"},
                                                         {"{keys: {scale: {1: 1, 0: 2}}}", "expected a later time"},
                                                         {"{transitions: Run}", "'Run' is not among"},
                                                         {"{speedParameter: Pace}", "'Pace' is not among"}};
    for (const auto& [state, mistake] : cases) {
        TestApp app("objects: [{Animator: {states: {Idle: " + state + "}}}]");
        EXPECT_THAT(app.TakeFaults(), testing::ElementsAre(testing::HasSubstr(mistake)));
    }
}

}  // namespace
}  // namespace Platform
