/*
 * Checks where boxes land on screen under anchors, canvas modes, rows, columns, grids and growing
 * text. Scenes are short descriptions, and Place returns a rounded rectangle as a string to
 * compare. Many checks follow a change without a frame in between, so a layout must be up to date
 * whenever it is read.
 */
#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

std::string OnCanvas(std::string_view children) {
    return fmt::format("objects: [{{name: Canvas, Canvas: {{}}, children: [{}]}}]", children);
}

/// "left bottom width height" in screen pixels.
std::string Place(TestApp& app, std::string_view path) {
    const Rect rect = app.Get<Box>(path)->ScreenRect();
    return fmt::format("{} {} {} {}", RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x),
                       RoundToInt(rect.Size().y));
}

TEST(Box, KeepsToItsAnchorsOnEveryScreen) {
    TestApp app(OnCanvas(R"({name: Corner, at: [-20, -10], Box: {anchor: TopRight, size: [200, 100]}},
        {name: Foot, Box: {anchor: BottomEdge, height: 60, margin: [10, 0, 30, 0]}},
        {name: Hidden, active: false, Box: {anchor: Fill, margin: 100}})"));
    // On a 1920 by 1080 screen the box's right edge is 1920 - 20 = 1900 and its top 1080 - 10 =
    // 1070; taking off 200 by 100 gives 1700 and 970.
    EXPECT_EQ(Place(app, "Corner"), "1700 970 200 100");
    EXPECT_EQ(Place(app, "Foot"), "10 0 1880 60");
    // An inactive object is laid out too.
    EXPECT_EQ(Place(app, "Hidden"), "100 100 1720 880");

    app.Find("Corner")->SetPosition({1800, 1000, 0});
    app.screen.windowSize = {720, 540};
    app.Frames(1);
    EXPECT_EQ(app.Get<Box>("Corner")->AnchoredPosition(), Vec2(-120, -80));
    // The scale follows the height, 540 / 1080 = 0.5, and not the width. The offset becomes -60
    // and -40, so the right edge is 660, the top 500, and the corner 560, 450.
    EXPECT_EQ(Place(app, "Corner"), "560 450 100 50");
    EXPECT_EQ(Place(app, "Hidden"), "50 50 620 440");
}

TEST(Canvas, InCameraSpaceCoversTheViewInWorldUnits) {
    TestApp app(R"(objects: [{name: Eye, at: [3, 0], Camera: {}},
        {name: Canvas, Canvas: {space: Camera}, children: [{name: Mark, Box: {anchor: Top, size: [100, 100]}}]}])");
    // The size is half the view's height, so with the camera at (3, 0) the top centre lies at (3,
    // 8).
    app.Get<Camera>("Eye")->SetOrthographicSize(8);
    app.Frames(1);
    EXPECT_LT(glm::distance(Vec2(app.Find("Mark")->Position()), Vec2(3, 8)), 0.001f);
    EXPECT_EQ(Place(app, "Mark"), "910 980 100 100");
}

TEST(Layout, FollowsItsChildrenComingGoingAndMoving) {
    TestApp app(OnCanvas(R"({name: Row, Box: {anchor: BottomLeft}, Row: {spacing: 10, padding: 5, align: Top},
        children: [{name: A, Box: [100, 40]}, {name: B, Box: [50, 20]}, {name: Badge, Box: {floats: true, width: 900}}]})"));
    // The width is 5 + 100 + 10 + 50 + 5 = 170 and the height 40 + 10 = 50. Badge floats, so its
    // 900 does not count.
    EXPECT_EQ(Place(app, "Row"), "0 0 170 50");
    EXPECT_EQ(Place(app, "B"), "115 25 50 20");

    app.Find("B")->SetAsFirstSibling();
    EXPECT_EQ(Place(app, "A"), "65 5 100 40");
    app.Find("A")->SetActive(false);
    // With A inactive its spacing goes as well: 5 + 50 + 5 = 60.
    EXPECT_EQ(Place(app, "Row"), "0 0 60 30");
    app.Find("A")->SetActive(true);
    app.Find("B")->SetParent(app.Find("Canvas"));
    EXPECT_EQ(Place(app, "Row"), "0 0 110 50");
    app.Find("A")->DestroyNow();
    // Just the padding is left, as the floating Badge takes no room.
    EXPECT_EQ(Place(app, "Row"), "0 0 10 10");
}

TEST(Layout, ColumnsShareOutSpareRoomAndGridsWrap) {
    TestApp app(
        OnCanvas(R"({name: Column, Box: {anchor: BottomLeft, size: [250, 400]}, Column: {align: Fill}, children: [
        {name: Grid, Grid: {cell: [100, 50], spacing: [10, 10], align: Left},
         children: [{name: A, Box: {}}, {name: B, Box: {}}, {name: C, Box: {}}]},
        {name: Rest, Box: {grow: 1}}]})"));
    // Two cells need 210 of the 250 units and three would need 320, so C wraps. The grid is then
    // 50 + 10 + 50 = 110 high, and Rest grows into the other 290.
    EXPECT_EQ(Place(app, "B"), "110 350 100 50");
    EXPECT_EQ(Place(app, "C"), "0 290 100 50");
    EXPECT_EQ(Place(app, "Rest"), "0 0 250 290");
}

TEST(Layout, ATooltipGrowsWithItsTextAndThenWraps) {
    TestApp app(OnCanvas("{use: TooltipPanel, name: Tip, with: {text: Mill}}"));
    const Vec2 small = app.Get<Box>("Tip")->Size();
    app.Get<Text>("Tip/Text")->SetText("The mill turns again, and all the glade smells of bread");
    // The width stops at 520 and the text takes a second line instead of shrinking.
    EXPECT_EQ(app.Get<Box>("Tip")->Size(), Vec2(520, small.y + 26 * ShapedText::LineHeight));
    EXPECT_EQ(app.Get<Text>("Tip/Text")->LaidOut().Scale(), 1);
}

TEST(Text, AMissingSpriteIsOneFaultAndAGap) {
    TestApp app(OnCanvas("{name: Cost, Text: <sprite=Nothing>5}"));
    app.Frames(3);
    // Three frames have run, yet the fault is reported once. The sprite still keeps a cell, which
    // makes two with the 5.
    EXPECT_THAT(app.TakeFaults(), testing::ElementsAre(testing::HasSubstr("icons/Nothing")));
    EXPECT_EQ(app.Get<Text>("Cost")->LaidOut().Cells().size(), 2);
}

}  // namespace
}  // namespace Platform
