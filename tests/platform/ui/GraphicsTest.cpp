/*
 * Draws small scenes offscreen and samples single pixels. Show builds a fresh app whose canvas has
 * a blue picture behind the object under test, named It, and Snapshot then reads the drawn result.
 * AtPixels gives one letter per point, such as b for the blue background. The window is a quarter
 * of the design size, so four layout units make one pixel.
 */
#include <gmock/gmock.h>

#include "platform/desktop/GlSurface.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/BlurredScreen.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

class GraphicsTest : public testing::Test {
protected:
    void Show(std::string_view graphic) {
        app.reset();
        app.emplace(
            fmt::format("objects: [{{name: Canvas, Canvas: {{}}, children: [{{name: Back, Box: {{anchor: Fill}}, "
                        "Picture: {{color: 0000FF}}}}, {{name: It, {}}}]}}]",
                        graphic));
        app->screen.windowSize = {480, 270};
        app->Frames(1);
    }

    // Declared before app so that it exists before a scene is built and outlives the last one.
    GlSurface surface{GlSurface::Place::Offscreen};
    std::optional<TestApp> app;
};

TEST_F(GraphicsTest, PicturesAreFilledClippedAndFaded) {
    // The box covers 100 by 100 pixels around (240, 135), and the points lie in its four quarters.
    // Half filled from the left gives bbww: both right quarters stay blue. In the last case the
    // box moves 50 pixels right and up, so it covers just the top right point, and its clip cuts
    // the larger child.
    for (auto [graphic, clockwiseFromTopRight] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Picture: {fillAmount: 0.5}", "bbww"},
             {"Picture: {fill: Down, fillAmount: 0.5}", "wbbw"},
             {"Picture: {fill: Clockwise, fillAmount: 0.75}", "wwwb"},
             {"Picture: {fill: CounterClockwise, fillAmount: 0.25}", "bbbw"},
             {"Picture: {}, CanvasGroup: {alpha: 0}", "bbbb"},
             {"at: [200, 200], Clip: {}, children: [{name: Big, Box: [2000, 2000], Picture: {}}]", "wbbb"}}) {
        Show(fmt::format("Box: [400, 400], {}", graphic));
        EXPECT_EQ(Snapshot().AtPixels({{265, 160}, {265, 110}, {215, 110}, {215, 160}}), clockwiseFromTopRight)
            << graphic;
    }
}

TEST_F(GraphicsTest, ABlurredStillOutlastsWhatItShows) {
    Show(
        "children: [{name: Half, Box: {anchor: LeftEdge, width: 960}, Picture: {color: FF0000}}, "
        "{name: Still, Box: {anchor: Fill}, BlurredScreen: {}}]");
    app->Get<BlurredScreen>("Still")->Capture();
    // Red is gone from the scene now, so red pixels can come just from the captured still. At x
    // 240 red meets blue, and the blur mixes them.
    app->Find("Half")->SetActive(false);
    EXPECT_EQ(Snapshot().AtPixels({{100, 100}, {240, 100}, {400, 100}}), "r?b");
}

TEST_F(GraphicsTest, TheCaretBlinksWhileItsFieldHasTheKeyboard) {
    Show("use: Input, scale: 8, override: {Text: {Text: {color: FF0000}}}");
    const Ref<InputField> field = app->Get<InputField>("It");
    field->Focus();
    app->Frames(1);
    const Vec2 bar = app->Get<Box>("It/Window/Text")->ScreenRect().min + Vec2(2, -30);
    EXPECT_EQ(Snapshot().AtPixels({bar}), "r");
    app->Seconds(0.8f);
    EXPECT_NE(Snapshot().AtPixels({bar}), "r");
    field->Blur();
    // The caret was already dark before Blur, so a check without further time would prove nothing
    // about the lost focus.
    app->Seconds(0.4f);
    EXPECT_NE(Snapshot().AtPixels({bar}), "r");
}

TEST_F(GraphicsTest, ALinkIsFoundAndRecoloured) {
    Show("Text: {text: 'I<link=terms>I</link>', size: 400, color: FF0000}");
    const Ref<Text> text = app->Get<Text>("It");
    // Turns a cell's centre from layout units into pixels around the window's middle, which itself
    // lies between the two letters and shows the background.
    const auto stem = [&text](int i) { return Vec2(240, 135) + text->LaidOut().Cells()[i].box.Center() / 4.0f; };
    EXPECT_EQ(Snapshot().AtPixels({stem(0), stem(1), {240, 135}}), "rrb");
    EXPECT_FALSE(text->LinkAt(stem(0)));
    const Text::Link link = text->LinkAt(stem(1)).value();
    EXPECT_EQ(link.id, "terms");

    // Recolours the link's characters and leaves the first letter red.
    text->SetLinkColor(link, {0, 1, 0});
    EXPECT_EQ(Snapshot().AtPixels({stem(0), stem(1)}), "rg");
}

}  // namespace
}  // namespace Platform
