/*
 * Checks how the cache lends out copies of a prefab, takes them back and prepares spares as time
 * passes. The fixture supplies two templates with different prefab ids, and the tests follow their
 * copies by identity or by counting objects with the template's name.
 */
#include <gtest/gtest.h>

#include "engine/utils/cache/PrefabsCache.h"
#include "platform/content/ContentLibrary.h"
#include "tests/support/TestApp.h"

namespace Vorlune::Utils {
namespace {

struct PrefabsCacheTest : testing::Test {
    static PrefabsCache& Cache() { return *PrefabsCache::Instance(); }

    /// In use or not.
    static int Copies(std::string_view name) {
        int count = 0;
        // Find gives one object at a time, so a found copy is renamed to take it out of the
        // search. The second loop gives the names back, which lets a test count again later.
        for (; Ref<SceneObject> copy = World::Find(name, Include::Inactive); ++count) {
            copy->SetName("Counted");
        }
        while (Ref<SceneObject> copy = World::Find("Counted", Include::Inactive)) {
            copy->SetName(std::string(name));
        }
        return count;
    }

    TestApp app{"objects: [{name: Panel, at: [5, 5]}]",
                {{"templates/Pip.yaml", "{at: [1, 0], CachablePrefab: {prefabId: 1}}"},
                 {"templates/Pop.yaml", "{CachablePrefab: {prefabId: 2}}"}}};
    // Members are initialised in order of declaration, so app has to stay above these two: it
    // brings the templates that they load.
    Ref<CachablePrefab> pip = ContentLibrary::LoadTemplate("Pip")->Get<CachablePrefab>();
    Ref<CachablePrefab> pop = ContentLibrary::LoadTemplate("Pop")->Get<CachablePrefab>();
};

TEST_F(PrefabsCacheTest, ACopyThatIsGivenBackIsHandedOutAgainUnlessDestroyed) {
    Ref<SceneObject> copy = Cache().GetCachedInstanceForPrefab(pip);
    Cache().FreeCachedInstance(copy->Get<CachablePrefab>());
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_NE(Cache().GetCachedInstanceForPrefab(pop), copy);
    EXPECT_EQ(Cache().GetCachedInstanceForPrefab(pip, app.Find("Panel")), copy);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    // The copy keeps the template's (1, 0) as its place within Panel, which stands at (5, 5).
    EXPECT_EQ(copy->Position(), Vec3(6, 5, 0));

    Cache().FreeCachedInstance(copy->Get<CachablePrefab>());
    // The spare was last handed out under Panel. Even with Panel gone, a request must give a
    // usable copy and not a dead reference.
    app.Find("Panel")->DestroyNow();
    EXPECT_TRUE(Cache().GetCachedInstanceForPrefab(pip));
}

TEST_F(PrefabsCacheTest, OneSpareIsMadeASecondTheSmallestPriorityFirst) {
    Cache().CheckPrefabForCache(pop, 2);
    Cache().GetCachedInstanceForPrefab(pip);
    Cache().GetCachedInstanceForPrefab(pip);
    EXPECT_EQ(Copies("Pip"), 2);
    // Two copies of Pip are in use, so the third is its spare. Pop has to wait its turn and gets
    // one spare later, while Pip stays at three.
    app.Seconds(0.9f);
    EXPECT_EQ(Copies("Pip"), 3);
    EXPECT_EQ(Copies("Pop"), 0);
    app.Seconds(3);
    EXPECT_EQ(Copies("Pip"), 3);
    EXPECT_EQ(Copies("Pop"), 1);
}

}  // namespace
}  // namespace Vorlune::Utils
