/*
 * Clicks a scene-switching button through simulated pointer input, and has the content check look
 * for a button that leads nowhere. SceneWithButton writes the scene for both.
 */
#include <gmock/gmock.h>

#include "engine/Namespaces.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Input.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Common {
namespace {

std::string SceneWithButton(std::string_view fields) {
    // Doubled braces come out as single ones; the last '{}' takes the button's fields, braces
    // included.
    return fmt::format(
        "objects: [{{Canvas: {{}}, children: [{{Box: {{size: 200}}, Picture: {{}}, Button: {{}}, "
        "SceneSwitchingButton: {}}}]}}]",
        fields);
}

TEST(SceneSwitchingButton, LeadsToItsSceneOrBack) {
    TestApp app(SceneWithButton("{nextScene: Next}"), {{"scenes/Next.yaml", SceneWithButton("{}")}});
    // The button in Next names no scene and therefore leads back, which makes the second click end
    // in Test.
    for (const char* expected : {"Next", "Test"}) {
        // The scene needs a frame before the pointer can find its button, and press and release
        // get a frame each to count as a click.
        app.Frames(1);
        Input::Feed(Input::PointerMoved{Vec2(Screen::Size()) / 2.0f});
        for (bool down : {true, false}) {
            Input::Feed(Input::ButtonChanged{PointerButton::Left, down});
            app.Frames(1);
        }
        app.Seconds(0.5f);
        EXPECT_EQ(Scenes::ActiveName(), expected);
    }
}

TEST(SceneSwitchingButton, TheContentCheckFindsASceneThatIsNotThere) {
    // The faulty scene is never opened; the check reads it as content. It is written on one line,
    // hence ':1'.
    TestApp app(TestApp::Options{{{"scenes/Lost.yaml", SceneWithButton("{nextScene: Nowhere}")}}});
    EXPECT_THAT(CheckContent(ContentLibrary::Get()).mistakes,
                testing::Contains("scenes/Lost.yaml:1: there is no scene 'Nowhere'"));
}

}  // namespace
}  // namespace Vorlune::Common
