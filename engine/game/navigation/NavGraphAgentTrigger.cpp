/*
 * Counts how often an agent has an open way to at least one tagged point. The handler looks up its
 * agent and the points when it is built, checks once on Start, and again on every NavGraphEvent
 * that reaches it. Each check adds at most one to the count, however many points can be reached,
 * and a completed handler adds no more. The trigger itself only holds the tag and builds handlers.
 */
#include <algorithm>

#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphAgent.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "engine/game/objects/TriggerWithLevelObject.h"
#include "platform/content/Schema.h"

namespace Vorlune::Game {
namespace {

class NavGraphAgentTriggerHandler final : public TriggerWithLevelObjectHandler<NavGraphEvent> {
public:
    NavGraphAgentTriggerHandler(const Trigger<NavGraphEvent>& trigger, Ref<LevelObject> owner,
                                std::string_view targetPointTag)
        : TriggerWithLevelObjectHandler(trigger, owner) {
        // Without an owner the agent and the points stay empty, so CheckPath never counts.
        if (owner) {
            _navGraphAgent = owner->Owner().Get<NavGraphAgent>();
            for (const Ref<SceneObject>& tagged : World::FindAllWithTag(targetPointTag)) {
                _navGraphPoints.push_back(tagged->Get<NavGraphPoint>());
            }
        }
    }

    void Start() override {
        TriggerWithLevelObjectHandler::Start();
        CheckPath();
    }

private:
    void OnEvent(const NavGraphEvent&) override { CheckPath(); }

    void CheckPath() {
        Ref<NavGraph> graph = NavGraph::Instance();
        auto isReachable = [&](const Ref<NavGraphPoint>& point) {
            // Only the length matters here, so no path is collected. Obstacles are respected, and
            // the way is measured from where the agent last stood or set out, not from where it is
            // in mid-walk.
            return point && graph->GetPath(*_navGraphAgent, point->AffectedEdges(), nullptr, false) < NavGraph::noPath;
        };
        if (graph && _navGraphAgent && !IsComplete() && std::ranges::any_of(_navGraphPoints, isReachable)) {
            IncreaseCount();
        }
    }

    Ref<NavGraphAgent> _navGraphAgent;
    std::vector<Ref<NavGraphPoint>> _navGraphPoints;  // those that were there when the owner was made
};

/// Counts each time that its owner, at the start or after a change of the obstacles, has a way to a tagged point.
class NavGraphAgentTrigger final : public TriggerWithLevelObject<NavGraphEvent> {
public:
    static void Describe(Schema<NavGraphAgentTrigger>& schema) {
        schema.Base<TriggerWithLevelObject>();
        schema.Field("targetPointTag", &NavGraphAgentTrigger::_targetPointTag).Names("scene tag");
    }

private:
    Owned<ITriggerHandler> GetHandler() const override { return GetHandler(nullptr); }

    Owned<ITriggerHandler> GetHandler(Ref<LevelObject> levelObject) const override {
        return MakeOwned<NavGraphAgentTriggerHandler>(*this, levelObject, _targetPointTag);
    }

    // No event is matched by its content; OnEvent checks the path instead.
    bool EventFitsConditions(const NavGraphEvent&, const TriggerHandler<NavGraphEvent>&) const override {
        return false;
    }
    Ref<LevelObject> GetEventLevelObject(const NavGraphEvent&) const override { return nullptr; }

    std::string _targetPointTag;
};

REGISTER_CLASS(NavGraphAgentTrigger);

}  // namespace
}  // namespace Vorlune::Game
