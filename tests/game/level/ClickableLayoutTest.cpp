#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/game/objects/LevelObject.h"
#include "engine/game/sorting/Sorter.h"
#include "engine/game/tasks/Task.h"
#include "platform/app/Scenes.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "tests/support/TestApp.h"

namespace Quorvel {
namespace {

using namespace Platform;
using Vorlune::Game::LevelObject;
using Vorlune::Game::SortablePart;
using Vorlune::Game::Task;

std::vector<std::string> ShippedLevels() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(QUORVEL_DATA_DIR) / "levels")) {
        names.push_back(file.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

/// A guard stands over what it guards, on purpose: tentacles on a basket, a goblin or a trap at a pile, a wisp on its
/// pool, a patch of night over all that lies in it. What is under it can be had once it has gone.
bool Guards(const LevelObject& object) {
    static const std::set<std::string, std::less<>> guardTasks = {"KillTentacles", "KillGoblin", "DisarmTrap",
                                                                  "CalmWisp"};
    if (object.Owner().Tag() == "Light") {
        return true;
    }
    const auto* state = object.CurrentState();
    return state &&
           std::ranges::any_of(state->Tasks(), [](const Ref<Task>& task) { return guardTasks.contains(task->Name()); });
}

class ClickableLayout : public testing::TestWithParam<std::string> {};

/// The objects of the loaded level that can be worked as it starts, each with the area that takes its clicks.
std::vector<std::pair<Ref<LevelObject>, Rect>> JobsOfTheStart() {
    std::vector<std::pair<Ref<LevelObject>, Rect>> jobs;
    for (const Ref<LevelObject>& object : World::FindAll<LevelObject>()) {
        Ref<Collider2D> area = object->Owner().Get<Collider2D>();
        if (area && area->IsActiveAndEnabled() && object->CurrentState() && !object->CurrentState()->Tasks().empty()) {
            jobs.emplace_back(object, area->Bounds());
        }
    }
    return jobs;
}

// A player clicks a thing where it is drawn. Where two clickable areas overlap, which of the two takes the click
// depends on the order of the physics query, which changes as things come and go: a job whose middle lies in another
// one's area may be out of reach for good, while a click script, ordering it by name, never notices.
TEST_P(ClickableLayout, EveryJobOfTheStartTakesAClickInTheMiddleOfItsArea) {
    TestApp app;
    Scenes::Load(GetParam());
    app.Seconds(1);
    std::vector<std::string> covered;
    for (const auto& [object, own] : JobsOfTheStart()) {
        for (Vec2 share : {Vec2(0.5f), Vec2(0.3f, 0.5f), Vec2(0.7f, 0.5f)}) {
            const Vec2 point = own.min + own.Size() * share;
            for (const Ref<Collider2D>& hit : Physics2D::OverlapPoint(point)) {
                Ref<LevelObject> rival = hit->Owner().Get<LevelObject>();
                if (rival && rival != object && hit->IsActiveAndEnabled() && !Guards(*rival)) {
                    const Rect other = hit->Bounds();
                    covered.push_back(fmt::format(
                        "{} ({:.2f} {:.2f} to {:.2f} {:.2f}) lies under {} ({:.2f} {:.2f} to {:.2f} {:.2f})",
                        object->Owner().Name(), own.min.x, own.min.y, own.max.x, own.max.y, rival->Owner().Name(),
                        other.min.x, other.min.y, other.max.x, other.max.y));
                    break;
                }
            }
        }
    }
    std::ranges::sort(covered);
    covered.erase(std::ranges::unique(covered).begin(), covered.end());
    EXPECT_TRUE(covered.empty()) << testing::PrintToString(covered);
}

// The dressing stands behind what can be worked, or beside it: a tree whose foot is nearer the player than a job is
// drawn over it, and a pit or a pile hidden in its leaves is never seen, let alone clicked.
TEST_P(ClickableLayout, NoPropIsDrawnOverTheMiddleOfAJobOfTheStart) {
    TestApp app;
    Scenes::Load(GetParam());
    app.Seconds(1);
    std::vector<std::string> hidden;
    for (const auto& [object, area] : JobsOfTheStart()) {
        const Vec2 middle = area.min + area.Size() * 0.5f;
        for (const Ref<SortablePart>& part : World::FindAll<SortablePart>()) {
            Ref<SpriteRenderer> picture = part->Owner().Get<SpriteRenderer>();
            if (!picture || !picture->IsActiveAndEnabled() || part->Owner().GetInParents<LevelObject>() ||
                picture->GetSortingLayer() != SortingLayer::LevelObjects ||
                part->Owner().Position().y >= object->Owner().Position().y) {
                continue;
            }
            // The middle half of the picture: its corners are mostly air.
            const Rect drawn = picture->Bounds();
            const Vec2 quarter = drawn.Size() * 0.25f;
            if (middle.x > drawn.min.x + quarter.x && middle.x < drawn.max.x - quarter.x &&
                middle.y > drawn.min.y + quarter.y && middle.y < drawn.max.y - quarter.y) {
                hidden.push_back(fmt::format("{} at {:.2f} {:.2f} under the prop at {:.2f} {:.2f}",
                                             object->Owner().Name(), middle.x, middle.y, part->Owner().Position().x,
                                             part->Owner().Position().y));
            }
        }
    }
    EXPECT_TRUE(hidden.empty()) << testing::PrintToString(hidden);
}

// The camera keeps the ground and all that lies on it as one picture, drawn again only when something there changes:
// a glow that pulses or a stain that sways on the ground would have the whole ground drawn again in every frame.
TEST_P(ClickableLayout, NothingOnTheGroundChangesOfItselfSoItsPictureIsKept) {
    TestApp app;
    Scenes::Load(GetParam());
    app.Seconds(2);
    const auto ground = [] {
        std::map<const SpriteRenderer*, std::string> looks;
        for (const Ref<SpriteRenderer>& picture : World::FindAll<SpriteRenderer>()) {
            if (picture->GetSortingLayer() <= SortingLayer::Ground) {
                const Mat4& place = picture->Owner().LocalToWorld();
                looks[&*picture] =
                    fmt::format("{} {} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.3f}", picture->IsActiveAndEnabled(),
                                picture->GetSprite() ? picture->GetSprite()->Name() : "", place[0][0], place[0][1],
                                place[1][0], place[1][1], place[3][0], place[3][1], picture->GetColor().a);
            }
        }
        return looks;
    };
    const auto before = ground();
    app.Seconds(1.5f);
    std::vector<std::string> changed;
    for (const auto& [picture, look] : ground()) {
        if (const auto was = before.find(picture); was == before.end() || was->second != look) {
            changed.push_back(picture->Owner().Name());
        }
    }
    EXPECT_TRUE(changed.empty()) << testing::PrintToString(changed);
}

INSTANTIATE_TEST_SUITE_P(Levels, ClickableLayout, testing::ValuesIn(ShippedLevels()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace Quorvel
