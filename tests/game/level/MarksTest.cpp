/*
 * Checks the markers, bars, figures, tooltips and highlights that a level shows around its
 * objects. Each test writes a scene as text, hands it to OrdersLevel, points and clicks at objects
 * by name, lets frames or seconds pass and reads what is shown. Orders change stock, roads and
 * object states, and the tests follow how the marks react. Much of the arithmetic rests on Chop
 * taking 2 wood when it is ordered, not when the work is done.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/game/components/work/WorkComponent.h"
#include "game/level/highlight/AdvancedHighlight.h"
#include "game/level/tutorial/TutorialCues.h"
#include "game/objects/states/Torch.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/graphics/Text.h"
#include "tests/game/level/OrdersLevel.h"
#include "tests/support/EventRecorder.h"

namespace Quorvel {

namespace {

/// 'y' for can do, '!' for something missing and '-' for no marker.
std::string Markers(const OrdersLevel& level, std::initializer_list<std::string> objects) {
    std::string letters;
    for (const std::string& object : objects) {
        Ref<SpriteRenderer> marker = level.Get<SpriteRenderer>(object + "/Marker");
        // Any visible sprite other than the can-do one is read as '!'. The test for a disabled or
        // empty marker comes first below, so a hidden marker gives '-' whatever sprite it holds.
        const bool canDo = marker->GetSprite() == ContentLibrary::Load<Sprite>("hud/mark-can-do");
        letters += !marker->Enabled() || !marker->GetSprite() ? '-' : canDo ? 'y' : '!';
    }
    return letters;
}

TEST(Markers, FollowResourcesRoadsAndTorchesExceptInHardMode) {
    constexpr const char* scene = R"(
        with: {resources: {Wood: 3}, restricted: Pick}
        objects:
          - {use: Chore, name: Log, at: [-4, 0]}
          - {use: Chore, name: Forbidden, at: [-3, 0], with: {tasks: Pick}}
          - {use: Chore, name: Dark, at: [-2, 0], CheckTaskAvailable: {isLighted: false, torchID: 7}}
          - {use: Chore, name: Rock, with: {obstacle: true}}
          - {use: Chore, name: Far, at: [2, 0]})";
    // Rock is left out because it is the obstacle that the test removes, and each letter in the
    // strings below stands for the object at the same place in this list.
    const std::initializer_list<std::string> all{"Log", "Forbidden", "Dark", "Far"};
    {
        OrdersLevel level(scene);
        EXPECT_EQ(Markers(level, all), "y---");
        // Dark waits for torch 7, so torch 6 must leave its marker off.
        Torch::EnabledHandler.Raise(6);
        // Ordering Rock takes 2 of the 3 wood. The 1 left is too little for Log, whose marker
        // changes at once, while Far stays unmarked until the rock is really cleared.
        level.Click("Rock");
        EXPECT_EQ(Markers(level, all), "!---");
        Torch::EnabledHandler.Raise(7);
        // Gives the worker time to clear the rock. Far and Dark can then be reached but cannot be
        // paid for, and Forbidden stays unmarked because its only task is restricted.
        level.Seconds(6);
        EXPECT_EQ(Markers(level, all), "!-!!");
    }
    // The same scene and the same click as above, so only the game mode can account for the
    // missing markers.
    OrdersLevel hard(scene, 2);
    hard.Click("Rock");
    EXPECT_EQ(Markers(hard, all), "----");
}

TEST(Markers, AskForAnotherKindOfWorkerOnceATaskIsDone) {
    // The 2 wood are just enough for Chop, so the marker on Log depends on the worker alone. It
    // first asks for Iron, of which there is none, and WRSwap changes that to Worker once Pick is
    // done.
    OrdersLevel level(R"(
        with: {resources: {Wood: 2}}
        objects:
          - {use: Chore, name: Berries, with: {tasks: Pick}}
          - use: Chore
            name: Log
            at: [2, 0]
            CheckTaskAvailable: {specialWorkerResourceNeeded: true, workerResource: Iron}
            WRSwap: {task: Pick, targetResource: Worker})");
    level.Click("Berries");
    EXPECT_EQ(Markers(level, {"Log"}), "!");
    level.Seconds(10);
    EXPECT_EQ(Markers(level, {"Log"}), "y");
}

TEST(Markers, OnlyThoseForSpecialWorkersTellTheTutorialAndAFinalStateEndsThem) {
    OrdersLevel level(R"(
        objects:
          - {use: Chore, name: Plain, with: {tags: TutorialLevel1SpearTrap}, CheckTaskAvailable: {finalStateName: Ordered}}
          - use: Chore
            name: Trap
            at: [2, 0]
            with: {tags: TutorialLevel1SpearTrap}
            CheckTaskAvailable: {specialWorkerResourceNeeded: true, workerResource: Worker})");
    EventRecorder<TutorialRemoveSpearTrapAvailableEvent> notices;
    // The first click brings Plain to its final state, Ordered, which ends its marker for good:
    // the second click must not bring it back.
    level.Click("Plain");
    level.Click("Plain");
    EXPECT_EQ(Markers(level, {"Plain", "Trap"}), "-y");
    // The loop below would pass on an empty list, so there must be at least one notice. Both
    // objects carry the same tag, and only the need for a special worker sets Trap apart.
    ASSERT_FALSE(notices.events.empty());
    for (const auto& notice : notices.events) {
        EXPECT_EQ(notice.Target()->Name(), "Trap");
    }
}

TEST(Markers, StayQuietWhileTheirObjectIsAwayAndCatchUpOnItsReturn) {
    OrdersLevel level(R"(
        objects:
          - {use: Chore, name: Rock, with: {obstacle: true, workTime: 0.5}}
          - {use: Chore, name: Far, at: [2, 0]})");
    // Far is switched off before the road opens, so its marker cannot follow the change as it
    // happens and has to be worked out again on its return.
    level.Find("Far")->SetActive(false);
    level.Click("Rock");
    ASSERT_TRUE(level.RunUntil([&] { return !World::Find("Rock"); }));
    level.Frames(2);
    level.Find("Far")->SetActive(true);
    level.Frames(1);
    EXPECT_EQ(Markers(level, {"Far"}), "y") << "the road opened while it was away";

    level.Click("Far");
    level.Find("Far")->SetActive(false);  // its order is cancelled as it goes, as when the level is left
    level.Frames(2);
    // An inactive object cannot start a coroutine, and trying to would leave this line in the log.
    // The cancelled order must therefore not set off a marker update that needs one.
    EXPECT_THAT(level.LogLines(), testing::Not(testing::Contains(testing::HasSubstr("Can not start coroutine"))));
}

TEST(Markers, WhatFouledGroundAddsIsShownPaidAndRefusedUntilTheGroundIsClean) {
    // Nest reaches 2.5 units from x = -3. Log is 1.8 away and Stump 2, so both cost an extra iron.
    // Far has the same tag but is 6 away, so its cost stays plain.
    OrdersLevel level(R"(
        with: {resources: {Wood: 5, Iron: 1}}
        objects:
          - {use: Chore, name: Nest, at: [-3, 0], with: {tasks: Pick, workTime: 0.5},
             TaskCostModifierAreaComponent: {componentStates: {Idle: {affectedObjectsTags: Fouled, areas: 2.5, additionalCosts: {Iron: 1}}}}}
          - {use: Chore, name: Log, at: [-4.8, 0], with: {tags: Fouled}, TaskCostModifierComponent: {componentStates: {Idle: }}}
          - {use: Chore, name: Stump, at: [-1, 0], with: {tags: Fouled}, TaskCostModifierComponent: {componentStates: {Idle: }}}
          - {use: Chore, name: Far, at: [3, 0], with: {tags: Fouled}, TaskCostModifierComponent: {componentStates: {Idle: }}})");
    const std::string chop = "Chop <sprite=\"Worker\" index=0>\n<sprite=\"Wood\" index=0><color=#62370E>2</color>";
    // The same single iron in either colour: 62370E when the stock covers it, CC392A when it does
    // not.
    auto iron = [](std::string_view color) {
        return fmt::format("<sprite=\"Iron\" index=0><color=#{}>1</color>", color);
    };
    level.Frames(2);
    EXPECT_EQ(Markers(level, {"Log", "Stump", "Far"}), "yyy");
    level.Hover("Stump");
    EXPECT_EQ(level.TooltipText(), chop + iron("62370E"));

    // Pays 2 wood and the extra iron, which leaves 3 wood and no iron. Stump now lacks only iron,
    // and Far needs none.
    level.Click("Log");
    EXPECT_EQ(level.Count("Iron"), 0);
    EXPECT_EQ(level.Count("Wood"), 3);
    level.Frames(2);
    EXPECT_EQ(Markers(level, {"Stump", "Far"}), "!y") << "the wood is there, the iron is not";
    level.Hover("Stump");
    EXPECT_EQ(level.TooltipText(), chop + iron("CC392A"));
    level.Click("Stump");
    EXPECT_EQ(level.Orders(), "Log");
    EXPECT_EQ(level.TooltipText(), "Not enough resources\n" + iron("CC392A")) << "the shortage, and only it";

    // Nest needs only a worker, so it can still be ordered without iron. Once it is gone, Stump
    // costs 2 wood again and takes the stock from 3 to 1.
    level.Click("Nest");
    ASSERT_TRUE(level.RunUntil([] { return !World::Find("Nest"); }));
    level.Frames(2);
    EXPECT_EQ(Markers(level, {"Stump"}), "y") << "driven off, the nest takes its costs with it";
    level.Hover("Stump");
    EXPECT_EQ(level.TooltipText(), chop);
    level.Click("Stump");
    EXPECT_EQ(level.Count("Wood"), 1);
    EXPECT_EQ(level.Count("Iron"), 0);
}

TEST(Markers, WhatFouledGroundAddsToACostAlreadyAskedForIsOneSumToFind) {
    // Chop's 2 wood and the 1 added by Nest must be summed before they are compared with the
    // stock. Checked one by one, 2 and 1 would each be covered by the 2 wood there are, and an
    // order that costs 3 would go through.
    OrdersLevel level(R"(
        with: {resources: {Wood: 2}}
        objects:
          - {use: Chore, name: Nest, at: [-3, 0], with: {tasks: Pick, workTime: 0.5},
             TaskCostModifierAreaComponent: {componentStates: {Idle: {affectedObjectsTags: Fouled, areas: 2.5, additionalCosts: {Wood: 1}}}}}
          - {use: Chore, name: Stump, at: [-1, 0], with: {tags: Fouled}, TaskCostModifierComponent: {componentStates: {Idle: }}})");
    level.Frames(2);
    EXPECT_EQ(Markers(level, {"Stump"}), "!");
    level.Hover("Stump");
    EXPECT_EQ(level.TooltipText(),
              "Chop <sprite=\"Worker\" index=0>\n<sprite=\"Wood\" index=0><color=#CC392A>3</color>");
    level.Click("Stump");
    EXPECT_EQ(level.Orders(), "") << "two of the three wood are no order";
    EXPECT_EQ(level.Count("Wood"), 2);
}

TEST(Markers, UpgradeArrowsAndQuestMarksFollowTheirObject) {
    OrdersLevel level(R"(
        with: {resources: {Wood: 3}}
        objects:
          - {use: Chore, name: Log, at: [-2, 0], QuestObjectComponent: {hideInStates: Ordered, offset: [0, 1]}}
          - use: Chore
            name: Mill
            UpgradeAvailableComponent: {circleSpriteRenderer: Circle, arrowSpriteRenderer: Arrow, upgradeTask: Chop}
            children: [{name: Circle, SpriteRenderer: }, {name: Arrow, SpriteRenderer: }])");
    level.Seconds(0.6f);
    ASSERT_EQ(level.ShownIn("Quest marks").size(), 1);
    // The mark stands at Log's place, (-2, 0), plus the offset (0, 1) from its component.
    EXPECT_LT(glm::distance(OrdersLevel::WorldPointOf(*level.ShownIn("Quest marks")[0]), Vec2(-2, 1)), 0.01f);
    EXPECT_TRUE(level.ShownIn("Question marks").empty());
    EXPECT_TRUE(level.Get<SpriteRenderer>("Circle")->Enabled());

    // Leaves 1 of the 3 wood, too little for Mill's upgrade. The circle stands for an upgrade that
    // can be paid for and goes out, while the arrow stays as long as the task is offered. Log's
    // quest mark is hidden because the state Ordered is in hideInStates.
    level.Click("Log");
    EXPECT_TRUE(level.ShownIn("Quest marks").empty());
    EXPECT_FALSE(level.Get<SpriteRenderer>("Circle")->Enabled());
    EXPECT_TRUE(level.Get<SpriteRenderer>("Arrow")->Enabled());
    level.Seconds(6);
    // Counts all children, hidden ones too, unlike ShownIn: when the work is done the mark must be
    // removed and not just switched off.
    EXPECT_EQ(level.Find("Quest marks")->ChildCount(), 0);
}

TEST(Markers, AnUpgradeIconShowsWhileItsTaskIsOffered) {
    OrdersLevel level(R"(
        objects:
          - {use: Chore, name: Mill}
          - {name: Icons, Canvas: , UpgradeIndicatorDrawer: {icon: {use: UpgradeIcon}, tasks: Chop}})");
    level.Click("Mill");
    EXPECT_TRUE(level.ShownIn("Icons").empty());
    // The first click orders the upgrade, so it is no longer offered and the icon goes. The second
    // makes the task available again, and the icon returns.
    level.Click("Mill");
    ASSERT_EQ(level.ShownIn("Icons").size(), 1);
    EXPECT_LT(glm::distance(OrdersLevel::WorldPointOf(*level.ShownIn("Icons")[0]), Vec2(1, 1)), 0.01f);
}

TEST(Feedback, AnOrderShowsFromItsTickToItsDelivery) {
    OrdersLevel level(R"(
        objects: [{use: Chore, name: Log, at: [-2, 0], with: {yield: {Food: 1.5}}}])");
    // Uses at, so a missing figure raises an exception here instead of reading past the end of the
    // list.
    auto figure = [&] { return level.ShownIn("Figures").at(0)->Get<Text>()->GetText(); };
    level.Seconds(0.3f);
    EXPECT_EQ(level.ShownIn("Heads").size(), 1);

    level.Click("Log");
    level.Seconds(0.5f);
    // The cost is shown and taken as soon as the order is given: the counter already reads 3 while
    // the worker is still on the way and the task mark stands at the object.
    EXPECT_EQ(figure(), "<color=#CC392A>-<sprite=\"Wood\" index=0>2</color>");
    EXPECT_LT(OrdersLevel::WorldPointOf(*level.ShownIn("Figures")[0]).y, 0.9f);
    EXPECT_EQ(level.Get<Text>("Wood counter/Amount")->GetText(), "3");
    EXPECT_TRUE(level.ShownIn("Heads").empty());
    ASSERT_EQ(level.ShownIn("Task marks").size(), 1);
    EXPECT_LT(glm::distance(OrdersLevel::WorldPointOf(*level.ShownIn("Task marks")[0]), Vec2(-2, -0.2f)), 0.01f);

    // Stops at the first check at or past one half, so the progress may be slightly over, which
    // the tolerance of 0.06 allows for. The bar at the object and the one on the screen must
    // agree.
    ASSERT_TRUE(level.RunUntil([&] { return level.Get<WorkComponent>("Log")->WorkProgress() >= 0.5f; }));
    EXPECT_TRUE(level.ShownIn("Task marks").empty());
    ASSERT_EQ(level.ShownIn("Object bars").size(), 1);
    EXPECT_NEAR(level.ShownIn("Object bars")[0]->FindChild("Fill")->Get<Picture>()->FillAmount(), 0.5f, 0.06f);
    EXPECT_NEAR(level.Get<Picture>("Screen bar/Fill")->FillAmount(), 0.5f, 0.06f);

    // The work is over but the yield is not delivered yet: both bars are gone and the worker
    // carries the load.
    level.Seconds(1.5f);
    EXPECT_TRUE(level.ShownIn("Object bars").empty());
    EXPECT_FALSE(level.Find("Screen bar")->ActiveSelf());
    EXPECT_TRUE(level.Get<SpriteRenderer>("Load")->Enabled());

    // Food is counted only on delivery, and at that moment the gain appears and the load
    // disappears. The head returns once the worker is home.
    ASSERT_TRUE(level.RunUntil([&] { return level.Count("Food") > 0; }));
    EXPECT_EQ(figure(), "<color=#228F22>+<sprite=\"Food\" index=0>1.5</color>");
    EXPECT_EQ(level.Get<Text>("Food counter/Amount")->GetText(), "1.5");
    EXPECT_FALSE(level.Get<SpriteRenderer>("Load")->Enabled());
    level.Seconds(2);
    EXPECT_TRUE(level.ShownIn("Figures").empty());
    EXPECT_EQ(level.ShownIn("Heads").size(), 1);
}

TEST(Feedback, AProducersBarIsSeenOnceARoadLeadsToItsProduct) {
    OrdersLevel level(R"(
        objects:
          - {use: Chore, name: Rock, at: [-4, 0], with: {obstacle: true, workTime: 0.7}}
          - {name: Yard, at: [2, 0], tag: Yard, NavGraphPoint: }
          - use: Chore
            name: Farm
            ObjectProducerComponent:
              componentStates:
                Idle: {time: 10, nearestPointTag: Yard, basePointTag: Main Base, objects: {producedObject: {use: Chore}}})");
    // Goes by whether the picture is enabled and not just by whether the bar is active, so a bar
    // that exists but cannot be seen counts as none.
    auto barsSeen = [&] {
        return std::ranges::count_if(level.ShownIn("Object bars"), [](const Ref<SceneObject>& bar) {
            return bar->GetInChildren<Picture>()->Enabled();
        });
    };
    level.Click("Rock");
    // Stops at the first visible bar as well as at the end of the work, so one that shows only for
    // a moment during the 0.7 seconds is caught by the next check. With the rock gone, Yard can be
    // reached from the base and Farm's bar may be seen.
    ASSERT_TRUE(level.RunUntil([&] { return barsSeen() > 0 || !World::Find("Rock"); }));
    EXPECT_EQ(barsSeen(), 0) << "nor does quick work get one";
    level.Seconds(0.3f);
    EXPECT_EQ(barsSeen(), 1);
    level.Find("Farm")->Destroy();
    level.Frames(2);
    EXPECT_EQ(barsSeen(), 0);
}

TEST(Feedback, ACounterWithACeilingShowsItAndFollowsItsChanges) {
    OrdersLevel level(R"(
        with: {resources: {Wood: {count: 5, resourceLimit: 8}, Food: 2}}
        objects: [{use: Chore, name: Log, at: [-2, 0], with: {yield: {Wood: 6}}}])");
    auto wood = [&] { return level.Get<Text>("Wood counter/Amount")->GetText(); };
    level.Seconds(0.3f);
    EXPECT_EQ(wood(), "5<size=23>/8</size>");
    EXPECT_EQ(level.Get<Text>("Food counter/Amount")->GetText(), "2") << "nor does a counter without one";

    // Chop takes the stock from 5 to 3. The yield of 6 would make it 9, but the ceiling of 8 holds
    // and one wood is lost.
    level.Click("Log");
    level.Seconds(0.2f);
    EXPECT_EQ(wood(), "3<size=23>/8</size>");
    ASSERT_TRUE(level.RunUntil([&] { return level.Count("Wood") > 3; }));
    EXPECT_EQ(wood(), "8<size=23>/8</size>") << "a full store drops what is over its ceiling";

    Ref<Resource> woodAsset = ContentLibrary::Load<Resource>("Wood");
    // The amount is added to the ceiling and does not replace it: 8 and 12 make 20. The stock
    // stays at 8, and the counter follows without a frame in between.
    Level::Instance()->ModifyResourceLimit(woodAsset, 12);
    EXPECT_EQ(wood(), "8<size=23>/20</size>");
    Level::Instance()->ModifyResourceLimit(woodAsset, LimitedResourceValue::unlimited);
    EXPECT_EQ(wood(), "8");
}

TEST(Highlight, RisesUnderThePointerWhileThereIsATask) {
    OrdersLevel level(R"(
        objects: [{use: Chore, name: Log, at: [6, 0], Highlight: {highlightMaterial: Highlight}}])");
    // Reads the value from the material that the marker shares, after giving the light time to
    // rise or fall.
    auto lightAfterHover = [&](std::string_view object) {
        level.Hover(object);
        level.Seconds(0.3f);
        return level.Get<SpriteRenderer>("Marker")->SharedMaterial()->GetFloat("_hl_value");
    };
    EXPECT_EQ(lightAfterHover("Log"), 0.2f);
    level.Click("Log");
    // The pointer has to leave Log first, so that the next hover is a new entry. With its only
    // task ordered, Log must then stay dark.
    EXPECT_EQ(lightAfterHover("Base"), 0);
    EXPECT_EQ(lightAfterHover("Log"), 0);
}

TEST(Highlight, AtMostFourGleamAndNoneKeepsItsPlace) {
    // Eight spaces match the indentation of the line that OrdersLevel appends, so both become keys
    // of the same mapping.
    std::string scene = "\n        objects:";
    for (int i = 0; i < 12; ++i) {
        scene +=
            "\n          - {SpriteRenderer: {sprite: icons/Wood}, AdvancedHighlight: "
            "{highlightMaterial: Highlight, advancedMaterial: Gleam, boundingRenderer: .}}";
    }
    OrdersLevel level(scene);
    const auto gleams = World::FindAll<AdvancedHighlight>();
    std::ranges::for_each(gleams, &AdvancedHighlight::ShowAdvancedMaterial);
    Time::SetScale(100);  // a sweep is counted in frames, so now they all want to at once
    level.Frames(30);
    // All twelve ask to gleam, but only four may do so at the same time.
    EXPECT_EQ(AdvancedHighlight::ConcurrentGlows(), 4);
    for (size_t i = 0; i < gleams.size(); ++i) {
        // Even ones are destroyed and odd ones hidden, since both ways out must give back a place
        // that is held. A place that was kept would leave the count above 0.
        i % 2 ? gleams[i]->HideAdvancedMaterial() : gleams[i]->Owner().DestroyNow();
    }
    EXPECT_EQ(AdvancedHighlight::ConcurrentGlows(), 0);
}

}  // namespace

}  // namespace Quorvel
