/*
 * Keeps one bar in step with a single piece of work or production and removes it when that ends. A
 * Show overload stores the component and its object and subscribes to their events, whose handlers
 * then refill the bar. For production it also looks for a road from the base to the product's
 * place, and two of the pictures stay disabled until there is one. Endings go through Hide, which
 * tells the drawer and destroys the bar's object.
 */
#include "game/level/progress/WorkProgress.h"

#include "engine/common/events/EventManager.h"
#include "engine/game/navigation/NavGraph.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "game/level/orders/Bases.h"
#include "game/level/progress/ProgressDrawer.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace Quorvel {

REGISTER_CLASS(WorkProgress);

void WorkProgress::Describe(Schema<WorkProgress>& schema) {
    schema.Field("bar", &WorkProgress::_bar).Required();
    schema.Field("image1", &WorkProgress::_image1).Required();
    schema.Field("image2", &WorkProgress::_image2).Required();
}

void WorkProgress::Show(Ref<WorkComponent> workComponent) {
    _workComponent = workComponent;
    // Set before the early exit, because Hide passes this object to RemoveBar.
    levelObject = workComponent->GetLevelObject();
    if (workComponent->WorkTime() < ShortestShownWork) {
        Hide();
        return;
    }
    Listen(this, &WorkProgress::OnLevelObjectEvent);
    Listen(this, &WorkProgress::OnWorkComponentEvent);
    _bar->SetFillAmount(workComponent->WorkProgress());
}

void WorkProgress::Show(Ref<ObjectProducerComponent> objProducerComponent) {
    _objProducerComponent = objProducerComponent;
    levelObject = objProducerComponent->GetLevelObject();
    _workComponentProducer = objProducerComponent->Owner().Get<WorkComponent>();
    _basePoint = FindBasePoint();
    if (objProducerComponent->Progress() >= 1) {
        Hide();
        return;
    }
    // Starts out unseen: the road is first looked for a frame later, in WaitAFrame.
    ObjectProducerNoPath(true);
    StartRoutine(WaitAFrame());
}

Routine WorkProgress::WaitAFrame() {
    co_await NextFrame();
    // The producer may have gone or stopped during that frame, and CheckPath reads it.
    if (!_objProducerComponent || !_objProducerComponent->Active()) {
        Hide();
        co_return;
    }
    ObjectProducerNoPath(!CheckPath());
    Listen(this, &WorkProgress::OnLevelObjectEvent);
    Listen(this, &WorkProgress::OnProducerComponentEvent);
    _bar->SetFillAmount(_objProducerComponent->Progress());
}

bool WorkProgress::CheckPath() const {
    // A producer without a WorkComponent beside it needs no road. With one, a missing base point
    // counts as no road.
    return !_workComponentProducer || (_basePoint && PathFromProdPoint(_basePoint->AffectedEdges()));
}

bool WorkProgress::PathFromProdPoint(const EdgePositionTable& fromEdges) const {
    Ref<NavGraphPoint> out = _objProducerComponent->OutPosition();
    return out && NavGraph::Instance()->GetPath(fromEdges, out->AffectedEdges(), nullptr, false) < NavGraph::noPath;
}

void WorkProgress::ObjectProducerNoPath(bool state) {
    _noPath = state;
    _image1->SetEnabled(!state);
    _image2->SetEnabled(!state);
}

void WorkProgress::OnProducerComponentEvent(const ObjectProducerEvent& event) {
    if (event.Target() != _objProducerComponent) {
        return;
    }
    if (event.EventSubtype() != ObjectProducerEventType::UpdateProgress) {
        Hide();
        return;
    }
    // The road is looked for only while the pictures are off, so once it is found later updates
    // skip the search.
    if (_noPath && CheckPath()) {
        ObjectProducerNoPath(false);
    }
    _bar->SetFillAmount(_objProducerComponent->Progress());
}

void WorkProgress::OnWorkComponentEvent(const WorkComponentEvent& event) {
    if (event.Target() != _workComponent) {
        return;
    }
    // A null target equals a null _workComponent, so passing the test above does not prove that
    // there is a component to read.
    if (event.EventSubtype() == WorkComponentEventType::WorkComplete) {
        Hide();
    } else if (_workComponent) {
        _bar->SetFillAmount(_workComponent->WorkProgress());
    }
}

void WorkProgress::OnLevelObjectEvent(const LevelObjectEvent& event) {
    if (event.Target() == levelObject && event.EventSubtype() == LevelObjectEventType::Disabled) {
        Hide();
        return;
    }
    // The work on a producer outlasts the states that its production goes through.
    if (!levelObject || !event.IsStateChangeOf(levelObject) ||
        (_workComponent && levelObject->Owner().Get<ObjectProducerComponent>())) {
        return;
    }
    // This state leaves the bar up; a change to any other state ends it.
    if (levelObject->CurrentStateName() == "IncreaseProducerSpeed") {
        Log::Info("state name is correct!");
    } else {
        Hide();
    }
}

void WorkProgress::Hide() {
    if (progressDrawer) {
        // Has to come before levelObject is cleared, or the drawer could not tell which object may
        // have a new bar.
        progressDrawer->RemoveBar(levelObject);
    }
    levelObject = nullptr;
    _workComponent = nullptr;
    _objProducerComponent = nullptr;
    Owner().Destroy();
}

}  // namespace Quorvel
