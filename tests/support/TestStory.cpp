/*
 * Starts a story level with a profile prepared beforehand. The scene is written under the given
 * name, but the base class loads none; this constructor first sets up the profile and its amounts,
 * then loads the scene and runs it until the level starts by itself.
 */
#include "tests/support/TestStory.h"

#include "game/level/profile/QuorvelPlayerProfile.h"
#include "game/level/profile/ResourceMarket.h"
#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

TestApp::Options WithScene(std::string scene, TestApp::ContentFiles files, const std::string& name) {
    files["scenes/" + name + ".yaml"] = std::move(scene);
    return {.files = std::move(files)};
}

}  // namespace

TestStory::TestStory(std::string_view scene, const Amounts& amounts, ContentFiles files, const std::string& name)
    : TestLevel(WithScene(Using("StoryLevel", scene), std::move(files), name)) {
    QuorvelPlayerProfile::Initialize();
    // This `name` is a resource and hides the scene's name, which `Load` below uses again.
    for (const auto& [name, amount] : amounts) {
        ResourceMarket::SavePersistentResource(name, amount);
    }
    Scenes::Load(name);
    // Up to 120 frames at the default rate. The level is tested for null first, as it may not
    // exist yet.
    RunUntil([this] { return GetLevel() && GetLevel()->Started(); }, 2);
}

std::string TestStory::TextOf(std::string_view path) const {
    return Get<Text>(path)->GetText();
}

void TestStory::Give(std::string_view resource, float count) const {
    GetLevel()->ModifyResourceCount(ContentLibrary::Load<Resource>(resource), count);
}

}  // namespace Quorvel
