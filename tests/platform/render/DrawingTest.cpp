/*
 * Draws small scenes with the real renderer on an offscreen surface and compares the colours at
 * chosen points. Studio builds the scene from YAML, the test may change objects through
 * `studio.app`, and a new Snapshot then shows the result; its points are in world units unless
 * AtPixels or an image is used. Compositor::DrawCalls is read after a Snapshot, because it tells
 * the cost of the drawing just done. Further tests look at camera films, at the atlas on its own
 * and at the faults that damaged files cause.
 */
#include <gmock/gmock.h>

#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/desktop/GlSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/Compositor.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageFile.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TestApp.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A camera and `objects` on the real renderer. "Square" is a template one unit wide.
struct Studio {
    // The tripled braces leave one literal pair around the camera's fields, so the default gives
    // `Camera: {layers: 0}`. The objects are pasted after it into the same YAML list, which is why
    // the tests separate theirs with commas.
    explicit Studio(std::string_view objects, TestApp::ContentFiles files = {}, std::string_view camera = "layers: 0")
        : app(fmt::format("objects: [{{name: Camera, Camera: {{{}}}}}, {}]", camera, objects),
              WithSquare(std::move(files))) {
        app.screen.windowSize = {960, 540};
    }

    static TestApp::ContentFiles WithSquare(TestApp::ContentFiles files) {
        files["templates/Square.yaml"] = "SpriteRenderer: {sprite: probes/square}";
        return files;
    }

    // Declared before the application, so the surface exists when the application starts to use
    // graphics and outlives it at the end.
    GlSurface surface{GlSurface::Place::Offscreen};
    TestApp app;
};

TEST(Drawing, SpritesLieAroundTheirPivotsAndFlipAboutThem) {
    Studio studio("{name: Flag, at: [1, 1], SpriteRenderer: {sprite: probes/flag}}");
    // The flag is 2 wide and 1 high with its pivot at the lower left, so at (1, 1) it reaches to
    // (3, 2). The last three points lie just outside on the left, the right and the top.
    EXPECT_EQ(Snapshot().At({{1.1, 1.9}, {2.9, 1.9}, {2, 1.1}, {0.9, 1.5}, {3.1, 1.5}, {2, 2.1}}), "rgbkkk");

    studio.app.Get<SpriteRenderer>("Flag")->SetFlipX(true);
    // Flipped about the pivot at x 1, the flag now reaches left to -1, and red is next to the
    // pivot again.
    EXPECT_EQ(Snapshot().At({{0.9, 1.9}, {-0.9, 1.9}, {1.1, 1.9}}), "rgk");

    studio.app.Find("Flag")->SetActive(false);
    EXPECT_EQ(Snapshot().At({{0.9, 1.9}}), "k");
}

// Four pairs, each with a green square that must win by one rule. A later sorting layer beats
// order 9, order 1 beats 0 although it is farther away, z 0 beats z 5 although the red one arrives
// later, and with all else equal the later arrival lies on top.
TEST(Drawing, OrdersByLayerThenOrderThenDistanceThenArrival) {
    Studio studio(R"(
        {use: Square, SpriteRenderer: {color: 00FF00, sortingLayer: Effects, sortingOrder: -9}},
        {use: Square, SpriteRenderer: {color: FF0000, sortingOrder: 9}},
        {use: Square, at: [2, 0, 5], SpriteRenderer: {color: 00FF00, sortingOrder: 1}},
        {use: Square, at: [2, 0, 0], SpriteRenderer: {color: FF0000}},
        {use: Square, at: [4, 0, 0], SpriteRenderer: {color: 00FF00}},
        {use: Square, at: [4, 0, 5], SpriteRenderer: {color: FF0000}},
        {use: Square, at: [6, 0], SpriteRenderer: {color: FF0000}},
        {use: Square, at: [6, 0], SpriteRenderer: {color: 00FF00}})");
    EXPECT_EQ(Snapshot().At({{0, 0}, {2, 0}, {4, 0}, {6, 0}}), "gggg");
}

TEST(Drawing, AGroupSortsAsOneThing) {
    Studio studio(R"(
        {name: Group, SortingGroup: {sortingOrder: 1}, children: [
            {use: Square, SpriteRenderer: {color: FF0000, sortingOrder: 9}},
            {use: Square, scale: 3, SpriteRenderer: {color: 0000FF, sortingOrder: -9}}]},
        {use: Square, at: [0.5, 0], SpriteRenderer: {color: 00FF00, sortingOrder: 2}},
        {use: Square, scale: 5})");
    // Outside, the whole group counts as order 1: the green square with order 2 covers its red
    // child of order 9, and its blue child of order -9 still covers the white square of order 0.
    // Once the group is gone the children compete for themselves, so red beats green and white
    // hides blue.
    EXPECT_EQ(Snapshot().At({{0.3, 0}, {-0.3, 0}, {-1, 0}, {-2, 0}}), "grbw");

    studio.app.Get<SortingGroup>("Group")->DestroyNow();
    EXPECT_EQ(Snapshot().At({{0.3, 0}, {-1, 0}}), "rw");
}

TEST(Drawing, MasksHideByTheShapeOfTheirSprite) {
    Studio studio(R"(
        {use: Square, scale: 3, SpriteRenderer: {color: FF0000, maskInteraction: VisibleOutsideMask, sortingOrder: 2}},
        {use: Square, scale: 4, SpriteRenderer: {color: 00FF00, maskInteraction: VisibleInsideMask}},
        {name: Backdrop, SpriteRenderer: {sprite: probes/backdrop, color: 000000, sortingLayer: Background}},
        {name: Mask, SpriteMask: {sprite: probes/disc}})");
    // The disc has a radius of 0.8. The point (0.75, 0.4) is 0.85 from its centre, inside the
    // square around the disc but outside its shape, so the red that avoids the mask shows there.
    // At 1.8 the red square has ended and the green one is masked away.
    EXPECT_EQ(Snapshot().At({{0.7, 0}, {0.75, 0.4}, {1.8, 0}}), "grk");

    studio.app.Find("Mask")->SetActive(false);
    // With no mask left, nothing counts as inside one, so the red square shows in the middle too.
    EXPECT_EQ(Snapshot().At({{0, 0}}), "r");
}

TEST(Drawing, BlendsAlphaAndAddsLight) {
    Studio studio(R"(
        {name: Backdrop, SpriteRenderer: {sprite: probes/backdrop}},
        {use: Square, SpriteRenderer: {color: 0000FF80}},
        {use: Square, at: [2, 0], SpriteRenderer: {color: 0000FF, material: Additive}})");
    const Snapshot snapshot;
    // An alpha of 0x80 is 128 / 255, about 0.502: the red backdrop keeps 255 * 0.498 = 127 and the
    // blue gives 128. The additive square beside it keeps the full red and turns magenta.
    EXPECT_EQ(snapshot.PixelAt({0, 0}), (Pixel{127, 0, 128, 255}));
    EXPECT_EQ(snapshot.At({{2, 0}, {-9.5, -5.3}, {9.5, 5.3}}), "mrr");
}

TEST(Drawing, AMaterialCopyChangesOneRendererAndCostsADrawCallOnlyWhileAtWork) {
    Studio studio(R"(
        {use: Square, name: Lit, SpriteRenderer: {color: FF0000, material: Highlight}},
        {use: Square, at: [2, 0], SpriteRenderer: {color: FF0000, material: Highlight}})");
    // Taking a copy changes nothing by itself: while its values match the shared material, both
    // squares still go out in one draw call. Setting a value on the copy whitens Lit alone and
    // splits the call in two.
    Material& own = studio.app.Get<SpriteRenderer>("Lit")->OwnMaterial();
    EXPECT_EQ(Snapshot().At({{0, 0}, {2, 0}}), "rr");
    EXPECT_EQ(Compositor::DrawCalls(), 1);

    own.SetFloat("_hl_value", 1);
    EXPECT_EQ(Snapshot().At({{0, 0}, {2, 0}}), "wr");
    EXPECT_EQ(Compositor::DrawCalls(), 2);
}

TEST(Drawing, ShadersGetVectorsColorsAndTextures) {
    // The first square adds blue to the flag, so its red becomes magenta and its green becomes
    // cyan. The second gives `part` as a colour and names no texture, and its pure green shows
    // that the missing texture adds nothing.
    Studio studio(R"(
        {use: Square, SpriteRenderer: {material: {shader: Sum, vectors: {part: [0, 0, 1, 0]}, textures: {layer: probes/flag}}}},
        {use: Square, at: [2, 0], SpriteRenderer: {material: {shader: Sum, colors: {part: 00FF00}}}})",
                  {{"shaders/Sum.glsl", R"(uniform vec3 part; uniform sampler2D layer;
                                           vec4 Shade() { return vec4(texture(layer, spriteUv).rgb + part, 1); })"}});
    EXPECT_EQ(Snapshot().At({{-0.3, 0.3}, {0.3, 0.3}, {2, 0}}), "mcg");
}

TEST(Drawing, ShapesShareADrawCallUnlessAnotherLiesBetweenThem) {
    Studio studio(R"(
        {use: Square, SpriteRenderer: {color: FF0000}},
        {name: Line, LineRenderer: {points: [[-1, 0], [1, 0]], widths: 0.4, color: 00FF00}},
        {use: Square, name: Last, at: [4, 0], SpriteRenderer: {color: 0000FF}})");
    EXPECT_EQ(Snapshot().At({{0, 0}, {0, 0.3}, {4, 0}}), "grb");
    // The blue square is drawn after the line but does not touch it, so it can join the red one in
    // a single call.
    EXPECT_EQ(Compositor::DrawCalls(), 2);

    // At 0.6 the blue square covers x from 0.1 to 1.1 and overlaps the line. Joining it with the
    // red one would now put it beneath the line, so a third call is needed.
    studio.app.Find("Last")->SetPosition({0.6, 0, 0});
    EXPECT_EQ(Snapshot().At({{0, 0}, {0.3, 0}}), "gb");
    EXPECT_EQ(Compositor::DrawCalls(), 3);
}

TEST(Drawing, AKeptPictureOfTheStillLayersShowsEachChangeToThem) {
    Studio studio(R"(
        {name: Backdrop, SpriteRenderer: {sprite: probes/backdrop, sortingLayer: Background}},
        {use: Square, name: Patch, SpriteRenderer: {color: 0000FF, sortingLayer: Ground, material: Highlight}},
        {use: Square, name: Lid, at: [-2, 0], scale: 0.5, SpriteRenderer: {color: FFFF00, sortingLayer: Ground, sortingOrder: 1}},
        {use: Square, name: Walker, at: [2, 0], SpriteRenderer: {color: 00FF00}})",
                  {}, "layers: 0, stillUpTo: Ground");
    // The snapshot has to come first and in a statement of its own, because the count belongs to
    // the drawing it makes.
    const auto drawn = [](std::initializer_list<Vec2> points) {
        const std::string colours = Snapshot().At(points);
        return std::pair(colours, Compositor::DrawCalls());
    };
    // The picture is drawn once, with calls of its own for the backdrop and the squares, and then stands for them.
    EXPECT_EQ(drawn({{0, 0}, {2, 0}, {4, 0}, {-2, 0}}), std::pair(std::string("bgry"), 4));
    // Two calls remain, one for the kept picture and one for Walker.
    EXPECT_EQ(drawn({{0, 0}, {2, 0}, {4, 0}, {-2, 0}}), std::pair(std::string("bgry"), 2));

    // What moves in front is not in it.
    studio.app.Find("Walker")->SetPosition({0, 0, 0});
    EXPECT_EQ(drawn({{0, 0}, {2, 0}}), std::pair(std::string("gr"), 2));

    // A change to the still layers draws it again.
    studio.app.Find("Walker")->SetPosition({4, 0, 0});
    studio.app.Get<SpriteRenderer>("Patch")->SetColor({1, 0, 1, 1});
    EXPECT_EQ(drawn({{0, 0}, {4, 0}}), std::pair(std::string("mg"), 4));
    studio.app.Find("Patch")->SetPosition({-2, 0, 0});
    // Patch now covers x from -2.5 to -1.5 and Lid, at half size, from -2.25 to -1.75. Lid has the
    // higher order, so Patch shows at -2.4 and Lid at -2, and the place that Patch left shows the
    // backdrop.
    EXPECT_EQ(drawn({{0, 0}, {-2.4, 0}, {-2, 0}}), std::pair(std::string("rmy"), 4));

    // A shader at work may change with time: from the first drawable that has one, the layers are drawn in every
    // frame, in their order.
    Material& own = studio.app.Get<SpriteRenderer>("Patch")->OwnMaterial();
    own.SetFloat("_hl_value", 1);
    // Just the colours are compared here. Lid has to stay on top of the highlighted Patch, which
    // would go wrong if Patch were simply drawn after a kept picture that holds Lid.
    EXPECT_EQ(drawn({{-2.4, 0}, {-2, 0}, {0, 0}}).first, "wyr");
    own.SetFloat("_hl_value", 0);
    EXPECT_EQ(drawn({{-2.4, 0}, {-2, 0}}).first, "my");
}

// A mask draws no colour of its own, and the first of the pass is no reason to draw the still layers in every frame:
// it goes with the front, whose pictures it shapes.
TEST(Drawing, AKeptPictureStandsBesideAMaskThatStillShapesWhatIsInFront) {
    Studio studio(R"(
        {name: Backdrop, SpriteRenderer: {sprite: probes/backdrop, sortingLayer: Background}},
        {use: Square, name: Patch, at: [-3, 0], SpriteRenderer: {color: 0000FF, sortingLayer: Ground}},
        {name: Mask, SpriteMask: {sprite: probes/disc}},
        {use: Square, scale: 4, SpriteRenderer: {color: 00FF00, maskInteraction: VisibleInsideMask}})",
                  {}, "layers: 0, stillUpTo: Ground");
    const auto drawn = [] {
        const std::string colours = Snapshot().At({{-3, 0}, {0.7, 0}, {1.8, 0}});
        return std::pair(colours, Compositor::DrawCalls());
    };
    const auto first = drawn();
    // The three points are Patch in the still layers, the green square inside the disc, and the
    // backdrop where the disc has ended and the green is hidden.
    EXPECT_EQ(first.first, "bgr");
    const auto kept = drawn();
    EXPECT_EQ(kept.first, "bgr");
    EXPECT_LT(kept.second, first.second) << "the backdrop and the patch come from the kept picture";
}

TEST(Drawing, TrimmingLosesNothingOfASpriteAtAnySize) {
    Studio studio("{name: Disc, SpriteRenderer: {sprite: probes/disc}}");
    // The sizes rise to 6 and then fall back to 2, so the last one is drawn after a larger picture
    // has been in use. At 6 the outer points lie 4.91 from the centre, still within the view.
    for (float scale : {0.5f, 1.0f, 6.0f, 2.0f}) {
        studio.app.Find("Disc")->SetLocalScale(Vec3(scale));
        const Snapshot snapshot;
        for (float degrees = 0; degrees < 360; degrees += 15) {
            const Vec2 out = FromEuler({0, 0, degrees}) * Vec3(1, 0, 0);
            // The true radius is 0.8 times the scale. At scale 1 the points lie at 0.74 and 0.86,
            // close enough to the edge on either side to show a trim that cuts into the disc or
            // leaves something around it.
            EXPECT_EQ(snapshot.At({out * (0.79f * scale - 0.05f), out * (0.81f * scale + 0.05f)}), "wk")
                << scale << ' ' << degrees;
        }
    }
}

TEST(Drawing, APictureReadAheadServesItsFirstDrawingUnlessThatWantsItFiner) {
    Studio studio("{use: Square}");
    SpriteAtlas atlas;
    atlas.SetScreenDensity(0.25f);
    // A region's uv is a share of its texture, so multiplying by the texture's size gives the
    // pixels that the sprite takes up there.
    const auto pixelsOf = [](const SpriteAtlas::Region* region) {
        return region->uv.Size() * Vec2(region->texture->Size());
    };
    const Ref<Sprite> disc = ContentLibrary::Load<Sprite>("probes/disc");
    const Ref<Sprite> flag = ContentLibrary::Load<Sprite>("probes/flag");
    atlas.Foresee(*disc);
    atlas.Foresee(*flag);

    // A Find that misses returns null and also leaves the request for DecodeMissing, which reports
    // whether it had something to do. So the order Find, DecodeMissing, Find is needed before a
    // region can be used.
    EXPECT_EQ(atlas.Find(*disc, 0.25f), nullptr);
    EXPECT_TRUE(atlas.DecodeMissing());
    ASSERT_NE(atlas.Find(*disc, 0.25f), nullptr);
    const Vec2 coarse = pixelsOf(atlas.Find(*disc, 0.25f));
    // The disc is present but too coarse for a density of 2, eight times the first one, so it
    // counts as missing until it is decoded again.
    EXPECT_EQ(atlas.Find(*disc, 2), nullptr);
    EXPECT_TRUE(atlas.DecodeMissing());
    ASSERT_NE(atlas.Find(*disc, 2), nullptr);
    EXPECT_GT(pixelsOf(atlas.Find(*disc, 2)).x, 4 * coarse.x);

    // Let go unseen after two changes of scene, the flag is still decoded when it is drawn at last.
    atlas.Trim();
    atlas.Trim();
    EXPECT_EQ(atlas.Find(*flag, 1), nullptr);
    EXPECT_TRUE(atlas.DecodeMissing());
    EXPECT_NE(atlas.Find(*flag, 1), nullptr);
    EXPECT_FALSE(atlas.DecodeMissing());
}

TEST(Drawing, ALineRepeatsItsSprite) {
    Studio studio(
        "{name: Road, LineRenderer: {points: [[0, 0], [3, 0], [5, 0]], widths: 1, sprite: probes/flag, tileLength: "
        "2}}");
    // The line is 5 long and a tile is 2, so the flag appears two and a half times: red at 0.5,
    // 2.5 and 4.5, green at 1.5 and 3.5. The tile from 2 to 4 runs on across the middle point at
    // 3, and 5.5 lies past the end.
    EXPECT_EQ(Snapshot().At({{0.5, 0.3}, {1.5, 0.3}, {2.5, 0.3}, {3.5, 0.3}, {4.5, 0.3}, {5.5, 0.3}, {3, -0.3}}),
              "rgrgrkb");
}

TEST(Drawing, ACameraFilmsLitAndDepthTestedMeshesForASprite) {
    Studio studio(R"(
        {use: Square, scale: 4, SpriteRenderer: {material: Filmed, cameraTextures: {RenTexture2D: Film}}},
        {use: Square, scale: 6, SpriteRenderer: {color: 0000FF, sortingOrder: -1}},
        {name: Film, Camera: {targetSize: [128, 128], orthographicSize: 2, layers: 8}},
        {name: Model, layer: 8, MeshRenderer: {solids: [
            {shape: Sphere, size: 2, position: [0, 0, 2], color: FF0000},
            {shape: Box, size: [3, 1, 1], position: [0, 0, 5], color: 00FF00}]}})");

    const Snapshot snapshot;
    // The film camera sees 4 units and is shown on a sprite 4 wide, so film and world positions
    // agree. The sphere of radius 1 hides the box although the box is listed later, because it is
    // nearer; at 1.3 the sphere has ended and the box, 1.5 to either side, shows.
    EXPECT_GT(snapshot.PixelAt({0, 0}).r, 200);
    EXPECT_EQ(snapshot.PixelAt({0, 0}).g, 0);
    EXPECT_GT(snapshot.PixelAt({1.3, 0}).g, 200);
    // The upper left of the sphere has to be clearly brighter than the lower right, which flat
    // colouring would not give.
    EXPECT_GT(snapshot.PixelAt({-0.5, 0.5}).r, snapshot.PixelAt({0.5, -0.5}).r + 50);
    // Neither solid reaches this corner of the film, so the blue square behind the sprite shows
    // through.
    EXPECT_EQ(snapshot.At({{1.5, 1.5}}), "b");
}

TEST(Drawing, CamerasThatShareATargetEachFilmTheirOwnPart) {
    Studio studio(R"(
        {use: Square, at: [-2, 0], scale: 2, SpriteRenderer: {material: Filmed, cameraTextures: {RenTexture2D: Left}}},
        {use: Square, at: [2, 0], scale: 2, SpriteRenderer: {material: Filmed, cameraTextures: {RenTexture2D: Right}}},
        {use: Square, scale: 10, SpriteRenderer: {color: 0000FF, sortingOrder: -1}},
        {name: Left, at: [100, 0], Camera: {targetSize: [64, 64], orthographicSize: 1, layers: 8, sharesTarget: true}},
        {name: Right, at: [200, 0], Camera: {targetSize: [96, 96], orthographicSize: 1, layers: 9, sharesTarget: true}},
        {name: Red, at: [100.5, 0, 2], layer: 8, MeshRenderer: {solids: [{shape: Box, size: 1, color: FF0000}]}},
        {name: Green, at: [199.5, 0, 2], layer: 9, MeshRenderer: {solids: [{shape: Box, size: 1, color: 00FF00}]}})");

    // Each film shows only its own box, on the right or on the left half of its sprite, and nothing of the other.
    EXPECT_EQ(Snapshot().At({{-1.5, 0}, {-2.5, 0}, {1.5, 0}, {2.5, 0}}), "rbgb");
    const Ref<Texture> left = studio.app.Get<Camera>("Left")->TargetTexture();
    const Ref<Texture> right = studio.app.Get<Camera>("Right")->TargetTexture();
    // Both films lie on the same page, yet each texture still reports its own size and is read by
    // its own coordinates.
    ASSERT_TRUE(left->Page() && left->Page() == right->Page());
    EXPECT_EQ(right->Size(), Vec2Int(96, 96));
    const Image film = GraphicsDevice::Get().Read(*right);
    // The right camera sees x from 199 to 201 over 96 pixels, so pixel 24 is at 199.5, the middle
    // of the green box. Pixel 72 is at 200.5, where nothing was filmed and alpha stays 0.
    EXPECT_GT(film.At(24, 48).g, 200);
    EXPECT_EQ(film.At(72, 48).a, 0);
}

TEST(Drawing, TheWindowShowsSharedFilmsThatFollowTheirModels) {
    Studio studio(R"(
        {use: Square, at: [-2, 0], scale: 2, SpriteRenderer: {material: Filmed, cameraTextures: {RenTexture2D: Left}}},
        {use: Square, at: [2, 0], scale: 2, SpriteRenderer: {material: Filmed, cameraTextures: {RenTexture2D: Right}}},
        {use: Square, scale: 10, SpriteRenderer: {color: 0000FF, sortingOrder: -1}},
        {name: Left, at: [100, 0], Camera: {targetSize: [64, 64], orthographicSize: 1, layers: 8, sharesTarget: true}},
        {name: Right, at: [200, 0], Camera: {targetSize: [96, 96], orthographicSize: 1, layers: 9, sharesTarget: true}},
        {name: Red, at: [100.5, 0, 2], layer: 8, MeshRenderer: {solids: [{shape: Box, size: 1, color: FF0000}]}},
        {name: Green, at: [199.5, 0, 2], layer: 9, MeshRenderer: {solids: [{shape: Box, size: 1, color: 00FF00}]}})");
    // DrawToWindow is called after each frame, as in a running game, since this test is about
    // films made along with the window's picture and not for a Snapshot.
    const auto showFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            studio.app.Frames(1);
            Compositor::Get().DrawToWindow();
        }
    };
    const auto filmOf = [&](std::string_view camera) {
        return GraphicsDevice::Get().Read(*studio.app.Get<Camera>(camera)->TargetTexture());
    };

    // The cameras film in turns, after the screen: every film is whole all the same.
    showFrames(5);
    EXPECT_GT(filmOf("Left").At(48, 32).r, 200);
    EXPECT_EQ(filmOf("Left").At(16, 32).a, 0);
    EXPECT_GT(filmOf("Right").At(24, 48).g, 200);

    // A model that moves is in its new place a turn later, and nothing stays of where it was.
    studio.app.Find("Green")->SetPosition({200.5, 0, 2});
    // Two cameras share the filming, so two frames give each of them a turn.
    showFrames(2);
    EXPECT_GT(filmOf("Right").At(72, 48).g, 200);
    EXPECT_EQ(filmOf("Right").At(24, 48).a, 0);
    EXPECT_GT(filmOf("Left").At(48, 32).r, 200);

    // The screen of the next frame shows the films of those turns.
    studio.app.Frames(1);
    EXPECT_EQ(Snapshot().At({{-1.5, 0}, {-2.5, 0}, {2.5, 0}, {1.5, 0}}), "rbgb");
}

TEST(Drawing, AShaderOverAFilmRunsOnlyNearWhatWasFilmed) {
    // "Near" colours every pixel that it runs on, so that the green shows where it ran.
    Studio studio(R"(
        {use: Square, at: [-2, 0], scale: 2, SpriteRenderer: {material: Near, cameraTextures: {RenTexture2D: Left}}},
        {use: Square, at: [2, 0], scale: 2, SpriteRenderer: {material: Near, cameraTextures: {RenTexture2D: Right}}},
        {use: Square, at: [0, -3], SpriteRenderer: {material: Near}},
        {use: Square, scale: 10, SpriteRenderer: {color: 0000FF, sortingOrder: -1}},
        {name: Left, at: [100, 0], Camera: {targetSize: [64, 64], orthographicSize: 1, layers: 8, sharesTarget: true}},
        {name: Right, at: [200, 0], Camera: {targetSize: [96, 96], orthographicSize: 1, layers: 9, sharesTarget: true}},
        {name: Red, at: [99.5, 0.5, 2], layer: 8, MeshRenderer: {solids: [{shape: Box, size: 0.5, color: FF0000}]}},
        {name: Green, at: [200.5, -0.5, 2], layer: 9, MeshRenderer: {solids: [{shape: Box, size: 0.5, color: 00FF00}]}})",
                  {{"shaders/Everywhere.glsl", "vec4 Shade() { return vec4(0, 1, 0, 1); }"},
                   {"assets/materials/Near.yaml",
                    "{class: Material, shader: Everywhere, fillsRectangle: true, fillsAround: {RenTexture2D: 0.05}}"}});
    const auto nearLeftAndRight = [] {
        return Snapshot().At(
            {{-2.5, 0.5}, {-1.5, -0.5}, {-2.5, -0.5}, {-1.5, 0.5}, {2.5, 0.5}, {1.5, -0.5}, {2.5, -0.5}, {1.5, 0.5}});
    };

    // Each about its own box, wherever its film lies in the shared texture; without a film, everywhere.
    EXPECT_EQ(nearLeftAndRight(), "gbbbbbgb");
    EXPECT_EQ(Snapshot().At({{-0.45, -3.45}, {0.45, -2.55}}), "gg");

    // It follows the box, and where nothing is filmed it runs nowhere.
    studio.app.Find("Red")->SetPosition({100.5, -0.5, 2});
    studio.app.Find("Green")->SetActive(false);
    EXPECT_EQ(nearLeftAndRight(), "bgbbbbbb");
}

TEST(Drawing, PostProcessingShadesTheCornersOfTheWorldOnly) {
    Studio studio(R"(
        {name: Backdrop, SpriteRenderer: {sprite: probes/backdrop}},
        {use: Square, at: [9.4, 5.2], SpriteRenderer: {sortingLayer: Interface}})");
    Camera::Main()->SetPostProcessing(true);
    // The lower left corner of the backdrop must no longer be plain red, while the square in the
    // Interface layer stays white in the opposite corner.
    EXPECT_EQ(Snapshot().At({{0, 0}, {-9.58, -5.38}, {9.58, 5.38}}), "r?w");
}

TEST(Drawing, TheBlurredCopySoftensEdges) {
    // The square reaches from -20 to 0, which puts its right edge in the middle of the picture, at
    // a share of 0.5.
    Studio studio("{use: Square, at: [-10, 0], scale: 20}");
    const Image blurred = Compositor::CaptureBlurred();
    const auto redAt = [&](float share) { return int(blurred.At(share * blurred.Size().x, 0).r); };
    EXPECT_EQ(redAt(0.4f), 255);
    // Just past the edge the value must lie strictly between the two sides, from 30 to 130. At
    // shares of 0.4 and 0.6 the blur no longer reaches, so those stay at full white and black.
    EXPECT_NEAR(redAt(0.503f), 80, 50);
    EXPECT_EQ(redAt(0.6f), 0);
}

TEST(Drawing, DamagedPicturesAndShadersAreFaultsThatShowSomethingHarmless) {
    // The first 60 bytes cover the PNG signature and the header chunk, 8 and 25 bytes, so cut.png
    // begins as a valid picture and breaks off later, unlike junk.png.
    const std::string whole = ImageFile::EncodePng(Image({100, 100}, WhitePixel));
    Studio studio(
        R"(
        {name: Junk, SpriteRenderer: {sprite: junk}},
        {name: Cut, at: [2, 0], SpriteRenderer: {sprite: cut}},
        {use: Square, at: [4, 0], SpriteRenderer: {material: {shader: Broken}}})",
        {{"art/junk.png", "no picture"}, {"art/cut.png", whole.substr(0, 60)}, {"shaders/Broken.glsl", "nonsense"}});
    // Everything is drawn twice, yet three faults are expected in all: a damaged file is reported
    // once and not again in the next frame. The square with the broken shader still appears in
    // white.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(Snapshot().At({{0, 0}, {2, 0}, {4, 0}}), "??w");
    }
    EXPECT_THAT(studio.app.TakeFaults(),
                ElementsAre(HasSubstr("junk.png"), HasSubstr("cut.png"), HasSubstr("does not compile")));
}

TEST(Drawing, PicturesComeBackAfterAChangeOfScene) {
    Studio studio("{name: Backdrop, SpriteRenderer: {sprite: probes/backdrop}}, {use: Square}");
    EXPECT_EQ(Snapshot().At({{0, 0}, {2, 0}}), "wr");
    Scenes::Load("Gallery");
    // Lets Gallery run for a while, so that its own pictures are in use before the first scene
    // returns.
    studio.app.Seconds(0.5f);
    EXPECT_NE(Snapshot().At({{0, 0}, {2, 0}}), "wr");
    Scenes::Load("Test");
    EXPECT_EQ(Snapshot().At({{0, 0}, {2, 0}}), "wr");
}

}  // namespace
}  // namespace Platform
