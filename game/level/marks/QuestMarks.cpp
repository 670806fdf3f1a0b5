/*
 * Keeps an icon over each quest object. Half a second after its start, a QuestObjectComponent
 * offers itself to every QuestMarkDrawer found; those of the same kind create an icon and
 * subscribe to its ChangeStateHandler. From then on the object raises that hook when its level
 * object changes state, and the drawer shows or hides the icon. When the object is destroyed, it
 * has the drawers drop its icon.
 */
#include "game/level/marks/QuestMarks.h"

#include <algorithm>

#include "engine/common/events/EventManager.h"
#include "game/level/marks/Placement.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Schema.h"
#include "platform/render/Gizmos.h"
#include "platform/scene/World.h"

namespace Quorvel {

REGISTER_CLASS(QuestObjectComponent);
REGISTER_CLASS(QuestMarkDrawer);

void QuestObjectComponent::Describe(Schema<QuestObjectComponent>& schema) {
    schema.Field("hideInStates", &QuestObjectComponent::hideInStates);
    schema.Field("offset", &QuestObjectComponent::offset);
    schema.Field("isQuestionMark", &QuestObjectComponent::isQuestionMark);
}

void QuestObjectComponent::SetIsActive(bool active) {
    if (active != isActive) {
        // Listeners run before the field is updated, so IsActive() still gives the old value
        // inside them.
        ChangeStateHandler.Raise(this, active);
        isActive = active;
    }
}

Routine QuestObjectComponent::JoinDrawers() {
    co_await RealSeconds(0.5f);
    levelObject = Owner().Get<LevelObject>();
    for (const Ref<QuestMarkDrawer>& drawer : World::FindAll<QuestMarkDrawer>()) {
        drawer->AddToList(*this);
    }
    Listen(this, &QuestObjectComponent::OnLevelObjectEvent);
    // Must follow AddToList: the drawers are subscribed by now, so this first announcement hides a
    // new icon if the present state is listed in hideInStates.
    AnnounceState();
}

void QuestObjectComponent::OnLevelObjectEvent(const LevelObjectEvent& event) {
    if (event.IsStateChangeOf(levelObject)) {
        AnnounceState();
    }
}

void QuestObjectComponent::AnnounceState() {
    ChangeStateHandler.Raise(this, !hideInStates.Contains(levelObject->CurrentStateName()));
}

void QuestObjectComponent::HandleDestroyed() {
    for (const Ref<QuestMarkDrawer>& drawer : World::FindAll<QuestMarkDrawer>()) {
        drawer->Remove(*this);
    }
}

void QuestObjectComponent::HandleGizmos() {
    Gizmos::DrawWireCircle(Owner().Position() + offset, 0.2f);
}

void QuestMarkDrawer::Describe(Schema<QuestMarkDrawer>& schema) {
    schema.Field("questIcon", &QuestMarkDrawer::questIcon).Required();
    schema.Field("isQuestionMark", &QuestMarkDrawer::_isQuestionMark);
}

void QuestMarkDrawer::AddToList(QuestObjectComponent& questObject) {
    if (questObject.IsQuestionMark() == _isQuestionMark) {
        Ref<SceneObject> icon = Instantiate(questIcon, &Owner());
        PlaceOver(*icon, questObject.Owner().Position() + questObject.Offset());
        existingMarks.push_back({questObject.GetIdentity(), icon});
        questObject.ChangeStateHandler.Add(this, &QuestMarkDrawer::OnQuestObjectChangeState);
    }
}

void QuestMarkDrawer::Remove(QuestObjectComponent& questObject) {
    auto mark = std::ranges::find(existingMarks, questObject.GetIdentity(), &Mark::questObject);
    if (mark != existingMarks.end()) {
        mark->icon->Destroy();
        existingMarks.erase(mark);
    }
    // Also runs when no mark was found, so Remove can be called on every drawer, whatever its
    // kind.
    questObject.ChangeStateHandler.Remove(this);
}

void QuestMarkDrawer::OnQuestObjectChangeState(Ref<QuestObjectComponent> questObject, bool isActive) {
    auto mark = std::ranges::find(existingMarks, questObject.GetIdentity(), &Mark::questObject);
    // SetIsQuestionMark may have changed the kind since the object joined; the drawer then ignores
    // the event.
    if (mark == existingMarks.end() || questObject->IsQuestionMark() != _isQuestionMark) {
        return;
    }
    mark->icon->SetActive(isActive);
    if (isActive) {
        // Placed anew at each showing, because the object or the camera may have moved since the
        // icon was last placed.
        PlaceOver(*mark->icon, questObject->Owner().Position() + questObject->Offset());
    }
}

}  // namespace Quorvel
