/*
 * Builds a small level from a plan and plays it through the real interface. The plan becomes three
 * content files: the rules, a ground that lays the plan's config over them, and a scene that puts
 * the plan's objects on that ground. The profile is prepared between the start of the application
 * and the loading of the scene, so the level finds it ready.
 */
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include "platform/app/Scenes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/graphics/Text.h"

namespace Quorvel {
namespace {

TestApp::Options FilesFor(const TestGame::Plan& plan) {
    TestApp::ContentFiles files = plan.files;
    files["assets/TestRules.yaml"] =
        "{use: LevelRules, with: {number: 1}, threeStarsTime: 100, twoStarsTime: 200, oneStarTime: 300}";
    // Doubled braces are literal ones to `fmt`. The config loses its outer braces to be merged
    // into the mapping: `{a: 1}` gives `a: 1`, and `{}` gives nothing, leaving a trailing comma
    // that YAML's flow style permits.
    files["templates/TestGround.yaml"] = fmt::format(
        "{{use: ForestLevel, with: {{number: 1, roads: [[[-7, 0], [7, 0]]], config: {{use: TestRules, {}}}}}, "
        "objects: [{{use: MainBase, at: [-7, 0]}}]}}",
        plan.config.substr(1, plan.config.rfind('}') - 1));
    files["scenes/Test.yaml"] = fmt::format("{{use: TestGround, objects: {}}}", plan.objects);
    return {files};
}

}  // namespace

TestGame::TestGame(Plan plan) : TestApp(FilesFor(plan)) {
    Ref<QuorvelPlayerProfile> profile = QuorvelPlayerProfile::Active();
    profile->SetGameMode(plan.mode);
    profile->SavePersistentResourceCount("tutorial", 0);
    // Runs after the defaults above, so a test can override them.
    if (plan.prepare) {
        plan.prepare(*profile);
    }
    Scenes::Load("Test");
    Frames(1);
}

void TestGame::Start() {
    for (std::string_view button : {"CloseBriefing", "Banner"}) {
        // On failure this returns from `Start` at once, so the later buttons are not tried.
        ASSERT_TRUE(RunUntil([button] { return bool(World::Find(button)); }, 5)) << button;
        Seconds(0.2f);
        player.Click(button);
    }
    Seconds(0.2f);
}

void TestGame::ClickOn(std::string_view object) {
    player.ClickAt(Camera::Main()->WorldToScreenPoint(Vec3(Get<Collider2D>(object)->Bounds().Center(), 0)));
}

float TestGame::Count(std::string_view resource) const {
    return Level::Instance()->GetResourceCount(ContentLibrary::Load<Resource>(resource));
}

std::string TestGame::TextOf(std::string_view object) const {
    // Reads the text even while the object or its label is hidden.
    return Find(object)->GetInChildren<Text>(Include::Inactive)->GetText();
}

}  // namespace Quorvel
