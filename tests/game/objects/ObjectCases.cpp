/*
 * Turns text into a small level and plays a script against it. PlayAll makes a fresh ObjectLevel
 * for each case; Play cuts the script at semicolons and sends a step to Observe when its third
 * word is "=", otherwise to Do. The steps share the running level, so their order matters: a check
 * sees the world as the steps before it left it. Observe answers in text, which Play compares with
 * the expected word.
 */
#include "tests/game/objects/ObjectCases.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/game/bonuses/Bonus.h"
#include "engine/game/navigation/NavGraphAgent.h"
#include "engine/game/tasks/TaskManager.h"
#include "game/level/profile/QuorvelPlayerProfile.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/EnumNames.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

namespace {

// insert keeps an entry whose path is already there, so a file given by the caller wins over the
// case file of the same path.
TestApp::ContentFiles WithCases(TestApp::ContentFiles files, const TestApp::ContentFiles& cases) {
    files.insert(cases.begin(), cases.end());
    return files;
}

}  // namespace

// `objects` is pasted in as the last elements of a YAML flow list, which may end in a comma; that
// is why the text helpers can close with ", ". Doubled braces are fmt's way to write one brace.
ObjectLevel::ObjectLevel(std::string_view objects, std::string_view resources, std::string_view goals,
                         ContentFiles files)
    : TestLevel(fmt::format("with: {{resources: {}, goals: {}}}\n"
                            "objects: [{{use: SimThing, name: Other}}, {{name: Lamp, active: false}}, {}]",
                            resources, goals, objects),
                WithCases(std::move(files),
                          {{"assets/Blessing.yaml", "{class: LevelTimeSpeedBonus, duration: 2}"},
                           {"assets/Boon.yaml", "{class: LevelTimeSpeedBonus, duration: 5}"},
                           {"assets/Curse.yaml", "{class: ResourceValueProducerSpeedBonus, type: Endless}"},
                           {"assets/Chore.yaml", "{class: Task, taskCostsNew: {Worker: 1}}"},
                           {"templates/Gem.yaml", "{use: SimThing, tag: Gem}"},
                           {"templates/SimChore.yaml",
                            "{use: SimJob, with: {then: Done}, LevelObject: {states: {Idle: {tasks: [Chore]}}}}"}})) {}

// Words are split at whitespace, so blanks after a semicolon do no harm, but a name or an expected
// value must be a single word. Words that are absent stay empty, as for `pause`. A failed check
// does not end the script.
void ObjectLevel::Play(const std::string& steps) {
    std::istringstream script(steps);
    for (std::string step; std::getline(script, step, ';');) {
        std::string verb, subject, value, expected;
        std::istringstream(step) >> verb >> subject >> value >> expected;
        // "state Mouse = Idle" is read as state, Mouse, "=", Idle and is a check; "add Wood 1" has
        // "1" in third place and is an action.
        if (value == "=") {
            EXPECT_EQ(Observe(verb, subject), expected) << "at '" << step << "', which ends at " << script.tellg();
        } else {
            Do(verb, subject, value);
        }
    }
}

// A number that std::stof cannot read throws, which ends the script.
void ObjectLevel::Do(const std::string& verb, const std::string& subject, const std::string& value) {
    if (verb == "set") {
        Get<LevelObject>(subject)->SetState(value);
    } else if (verb == "wait") {
        // The seconds are the second word of the step, hence `subject` and not `value`.
        Seconds(std::stof(subject));
    } else if (verb == "order") {
        Order(subject);
    } else if (verb == "add") {
        // The count may be negative: "add Iron -1" takes one away.
        GetLevel()->ModifyResourceCount(ContentLibrary::Load<Resource>(subject), std::stof(value));
    } else if (verb == "move") {
        Find(subject)->SetPosition({std::stof(value), 0, 0});
        // Lets the level run on briefly, so that the next check can see what the move led to.
        Seconds(0.1f);
    } else if (verb == "on" || verb == "off") {
        Find(subject)->SetActive(verb == "on");
        Frames(2);
    } else if (verb == "destroy") {
        Find(subject)->DestroyNow();
    } else if (verb == "begin") {
        ContentLibrary::Load<Bonus>(subject)->Activate();
    } else if (verb == "end") {
        ContentLibrary::Load<Bonus>(subject)->Deactivate();
    } else if (verb == "pick") {
        // The objects are only switched off, so `exists`, which also looks among inactive objects,
        // still finds them.
        for (const Ref<SceneObject>& object : World::FindAllWithTag(subject)) {
            object->SetActive(false);
        }
        Frames(1);
    } else if (verb == "own") {
        QuorvelPlayerProfile::Active()->SavePersistentResourceCount(subject, std::stof(value));
    } else if (verb == "mode") {
        QuorvelPlayerProfile::Active()->SetGameMode(
            static_cast<Difficulty>(EnumNames::Of<Difficulty>().ValueOf(subject).value()));
    } else if (verb == "pause" || verb == "resume") {
        GetLevel()->SetPaused(verb == "pause");
    } else {
        // FAIL returns from Do alone; Play goes on with the next step.
        FAIL() << "no such step: " << verb;
    }
}

// The table is built anew in each call, because its functions refer to `subject`. Only the chosen
// one runs, so an object needs just the component that is asked for. Numbers use {:g}: a position
// of 3.0 reads "3".
std::string ObjectLevel::Observe(const std::string& what, const std::string& subject) const {
    const std::map<std::string, std::function<std::string()>> observations{
        {"state", [&] { return Get<LevelObject>(subject)->CurrentStateName(); }},
        {"exists", [&] { return fmt::format("{}", bool(World::Find(subject, Include::Inactive))); }},
        {"active", [&] { return fmt::format("{}", Find(subject)->ActiveSelf()); }},
        {"drawn", [&] { return fmt::format("{}", Get<SpriteRenderer>(subject)->Enabled()); }},
        {"sorting", [&] { return fmt::format("{}", Get<SpriteRenderer>(subject)->SortingOrder()); }},
        {"solid", [&] { return fmt::format("{}", Get<Collider2D>(subject)->Enabled()); }},
        {"parent", [&] { return Find(subject)->Parent()->Name(); }},
        {"x", [&] { return fmt::format("{:g}", Find(subject)->Position().x); }},
        {"scale", [&] { return fmt::format("{:g}", Find(subject)->LocalScale().x); }},
        {"speed", [&] { return fmt::format("{:g}", Get<NavGraphAgent>(subject)->Speed()); }},
        {"amount", [&] { return fmt::format("{:g}", Count(subject)); }},
        {"inState",
         [&] {
             // Here the subject is the name of a state, and the answer is how many level objects
             // are in it.
             return fmt::format("{}",
                                std::ranges::count_if(World::FindAll<LevelObject>(), [&](const Ref<LevelObject>& o) {
                                    return o->CurrentStateName() == subject;
                                }));
         }},
        {"playing", [&] { return std::string(Get<Animator>(subject)->CurrentState().name); }},
        {"won", [&] { return fmt::format("{}", GetLevel()->Complete()); }},
        {"tagged", [&] { return fmt::format("{}", World::FindAllWithTag(subject).size()); }},
        {"queued", [&] { return fmt::format("{}", TaskManager::Instance()->TasksQueue().size()); }},
        {"inForce",
         [&] {
             return fmt::format(
                 "{}", std::ranges::count(GetLevel()->GetBonuses<Bonus>(), ContentLibrary::Load<Bonus>(subject)) > 0);
         }},
    };
    // An unknown check throws from at().
    return observations.at(what)();
}

std::string Area(std::string_view name, int x, std::string_view more) {
    return fmt::format("{{use: SimThing, name: {}, at: [{}, 0], BoxCollider2D: {{isTrigger: true}}, {}}}, ", name, x,
                       more);
}

std::string Body(std::string_view more, std::string_view name) {
    return fmt::format("{{name: {}, at: [-5, 0], CircleCollider2D: {{radius: 0.2, isBody: true}}, {}}}, ", name, more);
}

// The level is a temporary that is gone before the next case starts. An exception fails its own
// case, under the trace of its rule, and the cases after it still run.
void PlayAll(std::initializer_list<ObjectCase> cases, std::string_view goals) {
    for (const auto& [rule, objects, steps] : cases) {
        SCOPED_TRACE(rule);
        EXPECT_NO_THROW(ObjectLevel(objects, "{}", goals).Play(steps));
    }
}

}  // namespace Quorvel
