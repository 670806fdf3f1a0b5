/*
 * Builds a small level or scene in YAML for each test, lets simulated time pass, and compares
 * counts, limits, events or sorting orders with values worked out by hand. Most of the components
 * act through the states of a LevelObject, so the tests change states and look at what begins and
 * ends with them. After a change they run at least a frame before looking at the result.
 */
#include <gmock/gmock.h>

#include "engine/common/Cheats.h"
#include "engine/game/components/areas/Health.h"
#include "engine/game/components/areas/Visibility.h"
#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "engine/game/tasks/Task.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/DebugInterface.h"
#include "platform/render/Renderer.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestLevel.h"
#include "tests/support/TestPlayer.h"

namespace Vorlune::Game {
namespace {

using testing::ElementsAre;

TEST(Producers, ATimeScaleAboveOneCountsTwice) {
    // With 4.75 seconds for one Food and 10 seconds of play, scale 1 gives 10 / 4.75, or 2 whole
    // ones. Scale 3 counts as 3 * 3 = 9, so 90 / 4.75 gives 18, where counting it once would give
    // 6. Scale 0.5 counts once: 5 / 4.75 gives 1.
    for (auto [scale, made] : {std::pair(1.0f, 2), {3.0f, 18}, {0.5f, 1}}) {
        TestLevel level(R"(
            objects:
              - LevelObject: {states: {Working: }}
                ResourceValueProducerComponent: {componentStates: {Working: {time: 4.75, resourceValues: {Food: 1}}}})");
        Time::SetScale(scale);
        level.Seconds(10);
        EXPECT_EQ(level.Count("Food"), made) << scale;
    }
}

TEST(Producers, ABatchMustBeGatheredAndMustHaveAWayHome) {
    TestLevel level(R"(
        objects:
          - {use: SimBase, at: [-9, 0]}
          - {use: SimJob, name: Rock, with: {obstacle: true}}
          - {tag: Exit, at: [-8, 0], NavGraphPoint: }
          - {tag: Exit, at: [4, 0], NavGraphPoint: }
          - name: Mine
            at: [5, 1]
            LevelObject: {states: {Working: }}
            ObjectProducerComponent:
              componentStates:
                Working: {nearestPointTag: Exit, basePointTag: Home, objects: [&ore {producedObject: {use: SimJob, name: Ore}}, *ore]})");
    int picked = 0;
    ObjectProducerComponent::ProductionPickHandler.Add(level.GetLevel().Get(), [&picked](auto&) { ++picked; });
    // Counts the objects at (4, 0), the exit nearer to the mine, where a batch of two appears.
    auto oreAfter = [&level](std::string_view removed) {
        if (!removed.empty()) {
            level.Find(removed)->DestroyNow();
        }
        level.Seconds(3);
        return std::ranges::count(level.GetLevel()->LevelObjects(), Vec3(4, 0, 0),
                                  [](auto object) { return object->Owner().Position(); });
    };
    // Rock bars the way to the base, so nothing is produced until it is removed. With one Ore gone
    // the other still lies there and holds up the next batch; once both are gone a new pair comes.
    // The handler therefore runs once, for the one batch that was gathered.
    EXPECT_EQ(oreAfter(""), 0);
    EXPECT_EQ(oreAfter("Rock"), 2);
    EXPECT_EQ(oreAfter("Ore"), 1);
    EXPECT_EQ(oreAfter("Ore"), 2);
    EXPECT_EQ(picked, 1);
}

TEST(Areas, DarkenHarmAndMakeDearerWhatTheyCover) {
    TestLevel level(R"(
        objects:
          - &plant {use: SimJob, name: Near, at: [1, 0], VisibilityComponent: {componentStates: {Idle: }},
                    TaskCostModifierComponent: {componentStates: {Idle: }},
                    HealthComponent: {componentStates: {Idle: {stateType: DamagedByClick, maximumHealth: 20, clickDamage: 3}}}}
          - {use: SimJob, name: Rim, at: [2, 0], HealthComponent: {componentStates: {Idle: {maximumHealth: 20}}}}
          - name: Swamp
            LevelObject: {states: {Dry: , Foul: }}
            VisibilityAreaComponent: {componentStates: {Foul: {affectedObjectsTags: SimJob, areas: 2, visibilityAreaEffect: Hide}}}
            HealthAreaComponent: {componentStates: {Foul: {affectedObjectsTags: SimJob, areas: 2, healthModifier: -5, timeInterval: 2}}}
            TaskCostModifierAreaComponent: {componentStates: {Foul: {affectedObjectsTags: SimJob, areas: 2, additionalCosts: {Iron: 1}}}}
          - name: Torch
            LevelObject: {states: {Out: , Lit: }}
            VisibilityAreaComponent: {componentStates: {Lit: {affectedObjectsTags: SimJob, areas: 9}}})");
    EventRecorder<VisibilityComponentEvent> visibility;
    Ref<LevelObject> near = level.Get<LevelObject>("Near");
    auto costCount = [near] { return near->CurrentState()->Tasks()[0]->GetCurrentCosts(near).size(); };

    level.Get<LevelObject>("Swamp")->SetState("Foul");
    // In 6.1 seconds the swamp strikes three times, every 2 seconds, for 5 each: 20 - 15 = 5. The
    // click takes 3 more and leaves 2.
    level.Seconds(6.1f);
    TestPlayer(level).ClickAt({1060, 540});
    EXPECT_EQ(level.Get<HealthComponent>("Near")->CurrentHealth(), 2);
    // Rim lies exactly 2 away, the size of the area, and is untouched: the edge does not belong to
    // it.
    EXPECT_EQ(level.Get<HealthComponent>("Rim")->CurrentHealth(), 20);
    EXPECT_EQ(costCount(), 2u);

    for (auto [object, state] : {std::pair("Torch", "Lit"), {"Torch", "Out"}, {"Swamp", "Dry"}}) {
        level.Get<LevelObject>(object)->SetState(state);
        level.Frames(1);
    }
    // The swamp hides Near, the torch's light outweighs that, putting it out hides Near again, and
    // drying the swamp shows it. The frame after each change lets it send its own event.
    EXPECT_EQ(visibility.Take(), "Hidden Visible Hidden Visible");
    // The additional Iron cost goes with the swamp's state, and the task's own cost remains.
    EXPECT_EQ(costCount(), 1u);
}

TEST(Components, WhatAStateBringsEndsWithIt) {
    TestLevel level(R"(
        with: {resources: {Wood: {resourceLimit: 10}}}
        objects:
          - name: Store
            LevelObject:
              states:
                Open: {stateTransitions: [{trigger: {class: TweenComponentTrigger, eventType: TweenComplete}, states: Shut}]}
                Shut:
            TweenComponent: {componentStates: {Open: {scriptableTween: {class: MoveAndScaleTween, by: [2, 0], seconds: 0.1}}}}
            StatedSceneObjectsComponent: {componentStates: {Open: Flag}}
            AudioComponent: {componentStates: {Open: [{sound: chop, loop: true}, {sound: win}]}}
            LevelResourceLimitModifierComponent:
              componentStates: {Open: {stateType: OnlyWhenActive, resourceLimitsModifiers: {Wood: 2.7}}}
            children: [{name: Flag, active: false}])");
    auto effects = [&level] {
        return std::tuple(level.Find("Flag")->ActiveSelf(),
                          level.GetLevel()->GetResourceLimit(ContentLibrary::Load<Resource>("Wood")),
                          std::ranges::count_if(level.Find("Store")->GetAll<AudioSource>(), &AudioSource::IsPlaying));
    };
    level.Frames(1);
    // A limit of 10 raised by 2.7 gives 12, as the fraction is dropped.
    EXPECT_EQ(effects(), std::tuple(true, 12, 2));
    level.Seconds(0.2f);
    // The tween ends after 0.1 seconds and its trigger moves Store to Shut. The flag and the
    // raised limit go, and one of the two sounds plays on; the distance moved, checked next, is
    // kept.
    EXPECT_EQ(effects(), std::tuple(false, 10, 1));
    EXPECT_EQ(level.Find("Store")->Position(), Vec3(2, 0, 0));
}

TEST(Components, LimitsBeyondTheIntegersStopAtTheirEnds) {
    // From no ceiling down to none and up to 4; leaving undoes the entries in their order, each one saturating.
    TestLevel level(R"(
        objects:
          - name: Store
            LevelObject: {states: {Open: , Shut: }}
            LevelResourceLimitModifierComponent:
              componentStates:
                Open:
                  stateType: OnlyWhenActive
                  resourceLimitsModifiers: [{resource: Wood, count: -3e9}, {resource: Wood, count: 4}]
                Shut: {resourceLimitsModifiers: {Wood: 3e9}})");
    auto limit = [&level] { return level.GetLevel()->GetResourceLimit(ContentLibrary::Load<Resource>("Wood")); };
    level.Frames(1);
    // 3e9 is more than a 32-bit integer holds, so the first entry stops at the lower end, from
    // which the second counts up to 4.
    EXPECT_EQ(limit(), 4);
    level.Get<LevelObject>("Store")->SetState("Shut");
    level.Frames(1);
    EXPECT_EQ(limit(), LimitedResourceValue::unlimited);
}

TEST(Sorting, TheHigherIsBehindAndOfEqualsTheLater) {
    TestApp app(R"(
        objects:
          - {name: A, at: [0, 1], SortablePart: , SpriteRenderer: &standing {sortingLayer: LevelObjects}}
          - {name: B, at: [0, 5], SortablePart: , SpriteRenderer: *standing, children: [{name: C, SpriteRenderer: *standing}]}
          - {name: D, at: [0, 1], SortablePart: , SpriteRenderer: *standing}
          - {name: E, at: [0, 0.125], SimpleYSorter: , SpriteRenderer: , children: [{name: F, SpriteRenderer: }]})");
    app.Frames(1);
    std::vector<int> orders;
    for (std::string_view name : {"A", "B", "C", "D", "E", "F"}) {
        orders.push_back(app.Get<Renderer>(name)->SortingOrder());
    }
    // B is highest and gets 0, with its child C directly after it. D and A are equally high, and
    // D, the later one, goes behind with 2 before A with 3. E is sorted by its own height alone,
    // and its child F comes one above it.
    EXPECT_THAT(orders, ElementsAre(3, 0, 1, 2, -12, -11));
}

TEST(TesterMenu, WorksOnlyInTesterMode) {
    TestLevel level("with: {resources: {Wood: 0, Iron: 0}}");
    // The order matters: with tester mode first, its resources and time scale would still be there
    // when the menu is expected to do nothing.
    for (bool tester : {false, true}) {
        Cheats::SetEnabled(tester);
        for (Key key : {Key::C, Key::S, Key::W, Key::T}) {
            TestPlayer(level).PressKey(key);
        }
        level.Frames(2);
        EXPECT_EQ(level.Count("Wood") + level.Count("Iron"), tester ? 1000 : 0);
        EXPECT_EQ(Time::Scale(), tester ? 3 : 1);
        for (std::string text : {"Add Wood:", "Tasks complete: 0"}) {
            // The count is compared with a bool, so each text must be shown exactly once in tester
            // mode and not at all otherwise.
            EXPECT_EQ(std::ranges::count(DebugInterface::Shown(), text, &DebugInterface::Widget::text), tester);
        }
    }
}

}  // namespace
}  // namespace Vorlune::Game
