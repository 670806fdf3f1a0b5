/*
 * Runs two sprite effects frame by frame and checks the values they leave on the renderer. The
 * highlight is started and cancelled by operation name, and the fade by setting another sprite.
 */
#include <gtest/gtest.h>

#include "engine/Namespaces.h"
#include "platform/content/ClassInfo.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Common {
namespace {

TEST(SpriteHighlightEffect, RisesInThirteenFramesAndComesBackToExactlyOne) {
    TestApp app("objects: [{name: Hut, SpriteRenderer: {}, SpriteHighlightEffect: {}}]");
    auto highlightAfter = [&](std::string_view call, int frames) {
        // The effect is listed last on the object, so it is the last behaviour.
        BoundOperation operation = FindOperation(*app.Find("Hut")->Behaviours().back(), call);
        operation.info->invoke(operation.object, nullptr);
        app.Frames(frames);
        return app.Get<SpriteRenderer>("Hut")->SharedMaterial()->GetFloat("_Highlight");
    };
    EXPECT_NEAR(highlightAfter("StartEffect", 5), 1.1f, 0.001f);
    // At 0.02 a frame, 5 frames give 1.1 and 13 give 1.26, where it stays. The way back must end
    // at exactly 1, hence no tolerance there.
    EXPECT_NEAR(highlightAfter("StartEffect", 20), 1.26f, 0.001f);
    EXPECT_EQ(highlightAfter("CancelEffect", 20), 1);
}

TEST(SpriteFadeEffect, FadesFromThePreviousSpriteAndTidiesUpWhenDisabled) {
    TestApp app("objects: [{name: Hut, SpriteRenderer: {sprite: probes/disc}, SpriteFadeEffect: {}}]");
    Ref<SpriteRenderer> own = app.Get<SpriteRenderer>("Hut"), overlay = app.Get<SpriteRenderer>("Hut/FadeEffect");
    Ref<Sprite> disc = own->GetSprite();
    own->SetSprite(ContentLibrary::Load<Sprite>("probes/square"));
    app.Frames(1);
    EXPECT_TRUE(overlay->IsActiveAndEnabled());
    // The overlay shows the old sprite while the object's own renderer starts out transparent with
    // the new one.
    EXPECT_EQ(overlay->GetSprite(), disc);
    EXPECT_EQ(own->GetColor().a, 0);
    app.Seconds(0.5f);
    EXPECT_FALSE(overlay->IsActiveAndEnabled());
    EXPECT_EQ(own->GetColor().a, 1);

    own->SetSprite(disc);
    app.Frames(2);
    // Disabling in the middle of the fade must not leave the sprite half transparent.
    app.Find("Hut")->SetActive(false);
    EXPECT_FALSE(overlay->Owner().ActiveSelf());
    EXPECT_EQ(own->GetColor(), Color());
}

}  // namespace
}  // namespace Vorlune::Common
