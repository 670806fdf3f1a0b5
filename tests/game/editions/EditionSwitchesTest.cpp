/*
 * Builds small scenes whose objects carry an edition switch and checks what is left of them after
 * the first frame. An object may stay shown, stay in the world but inactive, or be gone, and the
 * first test runs one fresh app per switch to tell these apart. The second follows a hidden object
 * through its activation and compares a marked object with a plain one.
 */
#include <gmock/gmock.h>

#include "game/Namespaces.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "tests/support/TestApp.h"

namespace Quorvel {
namespace {

TEST(EditionSwitches, KeepHideOrRemoveTheirObjectsAtCreation) {
    struct Case {
        const char* switchName;
        const char* afterCreation;
    };
    for (auto [switchName, afterCreation] : {Case{"AdOnly", "shown"},
                                             {"AnalyticsOnly", "shown"},
                                             {"StandardEditorOnly", "shown"},
                                             {"MobileOnly", "shown"},
                                             {"GoogleAndAppStoreOnly", "shown"},
                                             {"AnalyticsDisableOnly", "hidden"},
                                             {"AppleOnly", "hidden"},
                                             {"PremiumOnly", "hidden"},
                                             {"DesktopOnly", "gone"},
                                             {"MacOnly", "gone"}}) {
        // Doubled braces come out of the format as single ones, so AdOnly gives "objects: [{name:
        // Marked, AdOnly: {}, Canvas: {}}]".
        TestApp app(fmt::format("objects: [{{name: Marked, {}: {{}}, Canvas: {{}}}}]", switchName));
        app.Frames(1);
        // Inactive objects must be included, or a hidden object could not be told from a removed
        // one.
        Ref<SceneObject> marked = World::Find("Marked", Include::Inactive);
        EXPECT_EQ(!marked                ? "gone"
                  : marked->ActiveSelf() ? "shown"
                                         : "hidden",
                  std::string(afterCreation))
            << switchName;
    }
}

TEST(EditionSwitches, AHiddenObjectComesBackWhenActivatedAndTheCollectorsMarkLeavesTheRestAlone) {
    TestApp app(R"(
        objects:
          - {name: Premium, PremiumOnly: {}, Canvas: {}}
          - {name: Collectors, CollectorsEditorOnly: {}, Canvas: {}}
          - {name: Plain, Canvas: {}})");
    app.Frames(1);
    app.Find("Premium")->SetActive(true);
    app.Frames(1);
    EXPECT_TRUE(app.Find("Premium")->ActiveInHierarchy());
    Ref<SceneObject> collectors = app.Find("Collectors");
    EXPECT_TRUE(collectors->ActiveSelf());
    // Equal counts show that the mark itself leaves no behaviour behind on the object.
    EXPECT_EQ(collectors->Behaviours().size(), app.Find("Plain")->Behaviours().size());
    EXPECT_TRUE(collectors->Get<Canvas>());
}

}  // namespace
}  // namespace Quorvel
