/*
 * Runs a level of the engine with a config that holds little more than goals and failures. The
 * scene text gets a `use` key for the template, is loaded by the base class, runs one frame and is
 * then marked as started. The helpers look the level and its objects up on each call, so they
 * follow whatever is loaded at the time.
 */
#include "tests/support/TestLevel.h"

#include "engine/game/tasks/TaskManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

class PlainLevel final : public Level {};

// Wins and losses come from the content; dialogs, tutorials and bonus triggers are empty, so none
// of these can interfere with a test.
class PlainLevelConfig final : public LevelConfig {
public:
    static void Describe(Schema<PlainLevelConfig>& schema) {
        schema.Base<LevelConfig>();
        schema.Field("goals", &PlainLevelConfig::_goals);
        schema.Field("failures", &PlainLevelConfig::_failures);
    }

    bool ResourcesAreLimited() const override { return true; }
    std::span<const std::string> CheatResourcesNames() const override { return _cheatResources; }
    Conditions WinConditions() override { return AsConditions(_goals); }
    Conditions LooseConditions() override { return AsConditions(_failures); }
    Conditions Dialogs() override { return {}; }
    Conditions Tutorials() override { return {}; }
    Conditions BonusTriggers() override { return {}; }

private:
    std::vector<CancelableLevelCondition> _goals;
    std::vector<LevelCondition> _failures;
    std::vector<std::string> _cheatResources{"Wood"};
};

REGISTER_CLASS(PlainLevel);
REGISTER_CLASS(PlainLevelConfig);

}  // namespace

std::string TestLevel::Using(std::string_view sceneTemplate, std::string_view scene) {
    // The margin is the blank start of the scene, and what follows its last line break is the
    // indentation. For a scene that begins with a line break and eight spaces, `use` is appended
    // with eight spaces too; at another depth YAML would not read it as a key beside the others.
    // Without a line break `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole
    // margin.
    std::string_view margin = scene.substr(0, scene.find_first_not_of(" \n"));
    return fmt::format("{}\n{}use: {}", scene, margin.substr(margin.rfind('\n') + 1), sceneTemplate);
}

TestLevel::TestLevel(std::string_view scene, ContentFiles files) : TestApp(Using("SimLevel", scene), std::move(files)) {
    Frames(1);
    if (GetLevel()) {
        GetLevel()->SetStarted(true);
    }
}

float TestLevel::Count(std::string_view resource) const {
    return GetLevel()->GetResourceCount(ContentLibrary::Load<Resource>(resource));
}

void TestLevel::Order(std::string_view object, size_t task) const {
    Ref<LevelObject> levelObject = Get<LevelObject>(object);
    // `task` counts within the present state only, so the same number can mean another task after
    // a change of state. One out of range throws.
    TaskManager::Instance()->AddTask(levelObject, levelObject->CurrentState()->Tasks().at(task));
}

std::string TestLevel::StateOf(std::string_view object) const {
    // Asks the world directly because `Find` of the app would throw for an object that is gone.
    Ref<SceneObject> found = World::Find(object);
    return found ? found->Get<LevelObject>()->CurrentStateName() : "";
}

}  // namespace Vorlune::Game
