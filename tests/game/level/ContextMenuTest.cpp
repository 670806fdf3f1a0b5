/*
 * Clicks objects in small levels and checks which orders are taken, what they cost, and what is
 * shown, heard or announced when one is refused. Most levels come from OrdersLevel, which starts
 * with 5 Wood unless told otherwise; an order of the plain chore costs 2. Orders() gives what is
 * queued at the moment, event recorders give what was announced, and expected texts are looked up
 * by key, so the tests do not depend on their wording.
 */
#include <gtest/gtest.h>

#include "engine/common/localization/LocalizationManager.h"
#include "game/level/orders/ContextMenu.h"
#include "game/level/orders/ContextMenuItem.h"
#include "game/level/orders/OrderEvents.h"
#include "game/level/tutorial/TutorialCues.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "tests/game/level/OrdersLevel.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestGame.h"

namespace Quorvel {

namespace {

std::string Said(std::string_view key) {
    return LocalizationManager::GetString(key);
}

// Counts the sources sounding at this moment, so it has to be read right after a click, before
// time runs on and a short sound ends.
int SoundsPlaying() {
    return static_cast<int>(std::ranges::count_if(World::FindAll<AudioSource>(), &AudioSource::IsPlaying));
}

TEST(ContextMenu, AClickOrdersAndASecondCancelsWithARefundUntilWorkBegins) {
    OrdersLevel level(R"(
        objects: [{use: Chore, name: Log}])");
    level.Click("Log");
    EXPECT_EQ(level.Orders(), "Log");
    EXPECT_EQ(level.Count("Wood"), 3);
    EXPECT_EQ(SoundsPlaying(), 1);

    level.Click("Log");
    EXPECT_EQ(level.Orders(), "");
    EXPECT_EQ(level.Count("Wood"), 5);

    level.Click("Log");
    // Work must have begun before the next click; until then that click would cancel the order and
    // give the 2 Wood back, as above.
    ASSERT_TRUE(level.RunUntil([&] { return level.Get<WorkComponent>("Log")->WorkProgress() > 0; }));
    level.Click("Log");
    EXPECT_EQ(level.Orders(), "Log");
    EXPECT_EQ(level.Count("Wood"), 3);
}

TEST(ContextMenu, RefusalsOrderNothingAndSayWhyForASecond) {
    struct Case {
        const char* object;
        const char* key;
    };
    for (auto [object, key] : {Case{"Dark", "ObjectInDark"},
                               {"Cut off", "no_path"},
                               {"Forbidden", "UI_blocked"},
                               {"Dear", "no_resources"}}) {
        // Each case meets one hindrance: a Light area lies over Dark, Pick is restricted, Build
        // costs more than there is, and Rock bars the way to Cut off.
        OrdersLevel level(R"(
        with: {restricted: Pick}
        objects:
          - {use: Chore, name: Dark, at: [-4, 0]}
          - {name: Darkness, at: [-4, 0], tag: Light, BoxCollider2D: }
          - {use: Chore, name: Forbidden, at: [-2, 0], with: {tasks: Pick}}
          - {use: Chore, name: Dear, with: {tasks: Build}}
          - {use: Chore, name: Rock, at: [2, 0], with: {obstacle: true}}
          - {use: Chore, name: Cut off, at: [4, 0]})");
        level.Click(object);
        // With the pointer away from the object, the text read below cannot come from hovering
        // over it.
        level.player.MoveTo({5, 5});
        EXPECT_EQ(level.Orders(), "") << object;
        EXPECT_EQ(level.Count("Wood"), 5) << object;
        // A text equal to its key would let the tooltip check pass on a bare key.
        EXPECT_NE(Said(key), key);
        // Reading at 0.8 and again at 1.1 seconds pins the end of the message to about one second.
        level.Seconds(0.8f);
        EXPECT_TRUE(level.TooltipText().starts_with(Said(key))) << object << ": " << level.TooltipText();
        level.Seconds(0.3f);
        EXPECT_EQ(level.TooltipText(), "") << object;
    }
}

TEST(ContextMenu, AShortageBlinksOnlyTheCountersThatLackAndIsHeardOnce) {
    OrdersLevel level(R"(
        objects: [{use: Chore, name: Hut, with: {tasks: Build}}])");
    EventRecorder<ContextMenuEvent> menu;
    const Color calm = level.Get<Text>("Wood counter/Amount")->GetColor();
    level.Click("Hut");
    EXPECT_EQ(menu.Take(), "NO_RESOURCE NO_RESOURCE");
    EXPECT_EQ(SoundsPlaying(), 2);  // the menu's own and one for both resources

    // This moment lies inside the blink: the short counters are swollen and have lost their green,
    // while Food, which is not lacking, keeps its size. Later the colour must be exactly the one
    // read before the click.
    level.Seconds(0.17f);
    EXPECT_GT(level.Find("Wood counter/Amount")->LocalScale().x, 1.4f);
    EXPECT_LT(level.Get<Text>("Iron counter/Amount")->GetColor().g, 0.1f);
    EXPECT_EQ(level.Find("Food counter/Amount")->LocalScale().x, 1);
    level.Seconds(1.5f);
    EXPECT_EQ(level.Find("Wood counter/Amount")->LocalScale().x, 1);
    EXPECT_EQ(level.Get<Text>("Wood counter/Amount")->GetColor(), calm);
}

TEST(ContextMenu, NoPathDrawsATrailWithACrossWhereTheRoadIsBlocked) {
    OrdersLevel level(R"(
        objects:
          - {use: Chore, name: Rock, at: [-4, 0], with: {obstacle: true}}
          - {use: Chore, name: Far, at: [-2.3, 0]})");
    EventRecorder<NoPathEvent> refusals;
    level.Click("Far");
    level.Click("Far");
    EXPECT_EQ(refusals.Take(), "NO_PATH NO_PATH");

    ASSERT_TRUE(level.RunUntil([&] { return level.ShownIn("Path preview").size() == 6; }, 1));
    std::string trail;
    for (const Ref<SceneObject>& dot : level.ShownIn("Path preview")) {
        trail += fmt::format("{:.1f} {};", OrdersLevel::WorldPointOf(*dot).x, dot->Name().substr(0, 4));
    }
    // The dots stand half a unit apart. The cross comes at -4.5, half a unit before the middle of
    // Rock, and the dots after it are blocked. Two clicks still give six dots, not twelve.
    EXPECT_EQ(trail, "-5.5 Free;-5.0 Free;-4.5 Cros;-4.0 Bloc;-3.5 Bloc;-3.0 Bloc;");
    level.Seconds(0.5f);
    EXPECT_TRUE(level.ShownIn("Path preview").empty());
}

TEST(ContextMenu, TheAllowanceForBlockedOrdersComesBackWhole) {
    // The 50 Wood keep price out of the test: with the usual 5, A and B would leave 1, and C would
    // be refused for its cost and not for the blocked road.
    OrdersLevel level(R"(
        with: {allowance: 2, resources: {Wood: 50}}
        objects:
          - {use: Chore, name: Rock, at: [-4, 0], with: {obstacle: true}}
          - {use: Chore, name: A, at: [-2, 0]}
          - {use: Chore, name: B}
          - {use: Chore, name: C, at: [2, 0]}
          - {use: SimJob, name: Again, at: [4, 0]})");
    auto used = [] { return ContextMenu::Instance()->IgnorePathBlokerCount(); };
    for (const char* object : {"A", "B", "C"}) {
        level.Click(object);
    }
    EXPECT_EQ(level.Orders(), "A B");
    level.Click("A");
    level.Click("B");
    EXPECT_EQ(used(), 0) << "two objects that share a task";

    level.Click("Again");
    level.Click("Again");
    // If the second click had been counted too, the allowance of 2 would be used up and C refused
    // below. Rock itself can be reached and needs no allowance.
    EXPECT_EQ(used(), 1) << "a repeated order";
    level.Click("C");
    level.Click("Rock");
    EXPECT_EQ(level.Orders(), "Again C Rock");

    ASSERT_TRUE(level.RunUntil([] { return !World::Find("Rock"); }));
    level.Frames(2);
    EXPECT_EQ(level.Orders(), "Again C");
    // Again and C are still ordered, but no longer blocked, so they give back their share.
    EXPECT_EQ(used(), 0) << "the road is open";
}

TEST(ContextMenu, ThePopUpOffersTheAllowedTasksOnACircle) {
    // Behind has a wide collider, so a click that went through the menu to it would show up in
    // Orders().
    OrdersLevel level(R"(
        with: {restricted: Pick}
        objects:
          - {use: Chore, name: Hut, with: {tasks: [Build, Pick, Chop]}}
          - {use: Chore, name: Behind, at: [0, 2], BoxCollider2D: {size: [4, 2.8]}})");
    level.Click("Hut");
    const std::vector<Ref<SceneObject>> buttons = level.ShownIn("OrderMenu/Buttons");
    ASSERT_EQ(buttons.size(), 2);
    // Three tasks stand at the top, the lower right and the lower left, clockwise; the one that is not allowed leaves
    // a gap at the end.
    const Vec2 first = buttons[0]->LocalPosition();
    const Vec2 next = buttons[1]->LocalPosition();
    // Three tasks stand 120 degrees apart: 90, then 90 - 120 = -30. The gap is at -150.
    EXPECT_NEAR(glm::degrees(std::atan2(first.y, first.x)), 90, 0.01);
    EXPECT_NEAR(glm::degrees(std::atan2(next.y, next.x)), -30, 0.01);

    // The first button is Build, which cannot be paid for: the refusal must leave the menu open
    // for another choice.
    level.player.ClickAt(buttons[0]->Position());
    EXPECT_EQ(level.TooltipText(), Said("no_resources"));
    EXPECT_EQ(level.ShownIn("OrderMenu/Buttons").size(), 2);

    level.player.Click("OrderMenu/Close");
    EXPECT_TRUE(level.ShownIn("OrderMenu/Buttons").empty());
    level.Click("Hut");
    level.Click("Base");
    EXPECT_TRUE(level.ShownIn("OrderMenu/Buttons").empty());
    EXPECT_EQ(level.Orders(), "");

    level.Click("Hut");
    // Pick is left out, so the second button is Chop. An accepted order must also close the menu
    // and give the mouse back to the level.
    level.player.ClickAt(level.ShownIn("OrderMenu/Buttons").at(1)->Position());
    EXPECT_EQ(level.Orders(), "Hut");
    EXPECT_EQ(level.Count("Wood"), 3);
    EXPECT_FALSE(level.Find("OrderMenu/Close")->ActiveSelf());
    EXPECT_FALSE(Level::Instance()->IgnoreMouse());
}

TEST(ContextMenu, SevenTasksStandAWholeNumberOfDegreesApart) {
    OrdersLevel level(R"(
        with: {resources: {Wood: 50, Iron: 50, Food: 50}}
        objects:
          - {use: Chore, name: Hut, with: {tasks: [Chop, Build, Pick, ClearLog, ClearThorns, ClearBoulder, ClearRubble]}})");
    level.Click("Hut");
    const std::vector<Ref<SceneObject>> buttons = level.ShownIn("OrderMenu/Buttons");
    ASSERT_EQ(buttons.size(), 7);
    for (int i = 0; i < 7; ++i) {
        const Vec2 at = buttons[i]->LocalPosition();
        // The steps run clockwise from 90, with 360 added, and remainder brings them into the
        // range of atan2: for i = 3, 450 - 153 = 297 becomes -63. Whole steps of 51 add up to 306
        // by the last button, which leaves 54 degrees between it and the first.
        const double expected = std::remainder(450 - 51 * i, 360.0);  // 360 / 7 in whole degrees
        EXPECT_NEAR(glm::degrees(std::atan2(at.y, at.x)), expected, 0.01) << i;
    }
}

TEST(ContextMenu, ThePopUpStaysOnTheScreen) {
    // The offset of -4.8 puts the navigation point at height 0 while the hut itself stays near the
    // top of the screen.
    OrdersLevel level(R"(
        objects: [{use: Chore, name: Hut, at: [7.5, 4.8], NavGraphPoint: {center: [0, -4.8]}, with: {tasks: [Pick, Chop]}}])");
    level.Click("Hut");
    const Rect menu = level.Get<Box>("OrderMenu")->ScreenRect();
    // The menu is pushed down until its top edge is at 970 of 1080, not at the very edge of the
    // canvas.
    EXPECT_NEAR(menu.max.y, level.player.PointOf("Canvas", {1, 970 / 1080.0f}).y, 0.1);
    const std::vector<Ref<SceneObject>> buttons = level.ShownIn("OrderMenu/Buttons");
    ASSERT_EQ(buttons.size(), 2);
    // Two stand upright, the first at the top.
    EXPECT_NEAR(buttons[0]->LocalPosition().x, 0, 0.01);
    EXPECT_NEAR(buttons[0]->LocalPosition().y, -buttons[1]->LocalPosition().y, 0.01);
    EXPECT_GT(buttons[0]->LocalPosition().y, 0);
}

TEST(ContextMenu, TheCartsChoicesAndTheCloseButtonLeaveTheCartInSight) {
    TestGame game({.objects = "[{use: Cart, name: Cart, at: [0, -1]}]"});
    game.Start();
    game.ClickOn("Cart");
    const Rect bounds = game.Get<SpriteRenderer>("Cart/Shape/Body")->Bounds();  // the cart as it is drawn
    // Bounds are in world units and ScreenRect in screen units, so both corners are converted
    // before the two are compared.
    const Rect cart{Vec2(Camera::Main()->WorldToScreenPoint(Vec3(bounds.min, 0))),
                    Vec2(Camera::Main()->WorldToScreenPoint(Vec3(bounds.max, 0)))};
    std::vector<Ref<SceneObject>> shown{game.Find("OrderMenu/Close")};
    for (const Ref<ContextMenuItem>& item : World::FindAll<ContextMenuItem>()) {
        shown.push_back(&item->Owner());
    }
    // The close button and two choices; with fewer, the loop below would pass without having
    // checked them all.
    ASSERT_EQ(shown.size(), 3);
    for (const Ref<SceneObject>& element : shown) {
        ASSERT_TRUE(element->ActiveInHierarchy()) << element->Name();
        EXPECT_FALSE(element->Get<Box>()->ScreenRect().Overlaps(cart)) << element->Name();
    }
}

TEST(ContextMenu, AMouseTakesOnlyItsOwnTaskAndTheTutorialHearsOfRefusedClicksToo) {
    OrdersLevel level(R"(
        objects:
          - {use: Chore, name: Mouse, tag: Mouse}
          - {use: Chore, name: Beast, at: [2, 0], with: {tasks: Build, tags: TutorialLevel8Beast}}
          - {use: Chore, name: Scared mouse, at: [4, 0], tag: Mouse, with: {tasks: ScareMouse}})");
    EventRecorder<TutorialKillBeastAssignEvent> notices;
    level.Click("Mouse");
    level.Click("Beast");
    // The plain chore on a Mouse is refused without a notice. Beast is refused as well, for its
    // price, but its tag still brings the one ASSIGNED.
    EXPECT_EQ(level.Orders(), "");
    EXPECT_EQ(notices.Take(), "ASSIGNED");
    level.Click("Scared mouse");
    EXPECT_EQ(level.Orders(), "Scared mouse");
}

}  // namespace

}  // namespace Quorvel
