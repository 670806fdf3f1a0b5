/*
 * Checks screen, camera and sprite arithmetic on a headless screen, with no graphics device. The
 * window size is the input: the picture size is derived from it, and the camera maps world points
 * onto that picture.
 */
#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

TEST(Screen, KeepsThePictureBetween4To3And16To9) {
    // A window that is too wide loses width (1080 * 16 / 9 = 1920) and one that is too tall loses
    // height (1280 * 3 / 4 = 960). For 1366x768 the exact limit is 1365.33, yet no column may be
    // lost. An empty window still gives a picture of one pixel.
    for (auto [window, picture] : {std::pair<Vec2Int, Vec2Int>{{2560, 1080}, {1920, 1080}},
                                   {{1280, 1024}, {1280, 960}},
                                   {{1366, 768}, {1366, 768}},
                                   {{1440, 900}, {1440, 900}},
                                   {{0, 0}, {1, 1}}}) {
        const HeadlessScreen screen(window);
        EXPECT_EQ(Screen::Size(), picture) << window.x;
    }
}

TEST(Screen, OpensOnlyWebAndMailAddresses) {
    HeadlessScreen screen;
    // The scheme matches in either case but must match whole, so httpx is refused. A line break
    // refuses the entire address, while characters such as & and $ go through unchanged.
    for (const char* address : {"https://example.org/?a=1&b=$(2)", "file:///etc/passwd", "HTTP://example.org", "--help",
                                "", "mailto:help@example.org", "httpx://example.org", "https://example.org\nrm"}) {
        screen.OpenAddress(address);
    }
    EXPECT_THAT(screen.openedAddresses, testing::ElementsAre("https://example.org/?a=1&b=$(2)", "HTTP://example.org",
                                                             "mailto:help@example.org"));
}

TEST(Camera, ConvertsBetweenScreenAndWorldWithoutADevice) {
    // Film comes first in the file but has its own target and a lower depth, and Main must not
    // pick it.
    TestApp app(R"(objects: [{name: Film, Camera: {targetSize: [64, 64], depth: -1}},
                             {name: Camera, at: [1, 2, -10], Camera: {orthographicSize: 4}}])");
    app.screen.windowSize = {1024, 768};
    const Ref<Camera> camera = Camera::Main();
    ASSERT_EQ(camera, app.Get<Camera>("Camera"));
    // The view is 2 * 4 = 8 units high on 768 pixels, so 96 pixels per unit. The point is 1 right
    // of and 4 above the camera: 512 + 96 = 608 and 384 + 384 = 768, counted from the bottom left.
    EXPECT_EQ(camera->WorldToScreenPoint({2, 6, 0}), Vec2(608, 768));
    EXPECT_EQ(camera->ScreenToWorldPoint({608, 768}, 10), Vec3(2, 6, 0));
}

TEST(SpriteRenderer, KnowsItsMeasuresWithoutADevice) {
    TestApp app("objects: [{name: Flag, at: [1, 1], scale: 2, SpriteRenderer: {sprite: probes/flag, flipY: true}}]");
    const Ref<SpriteRenderer> flag = app.Get<SpriteRenderer>("Flag");
    EXPECT_EQ(flag->GetSprite()->Size(), Vec2(200, 100));
    EXPECT_EQ(flag->GetSprite()->GetBorder(), (Sprite::Border{1, 2, 3, 4}));
    // At scale 2 the flag measures 4 by 2. The flip mirrors it about its position at y = 1, so it
    // hangs from 1 down to -1 instead of reaching up to 3.
    EXPECT_EQ(flag->Bounds(), (Rect{{1, -1}, {5, 1}}));
}

}  // namespace
}  // namespace Platform
