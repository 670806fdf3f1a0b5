/*
 * Moves a single shared bar to whichever object was just ordered or is under the pointer, and
 * fills it from that object's work or production. Queued tasks and mouse events lead to Show,
 * which picks the object and places the bar; component events then refill it if Concerns finds
 * that they belong to that object. Production takes precedence over work through
 * objectProducerComponentBar, which Show and Hide reset. Hiding only deactivates the object, so
 * the handlers have to be reached while it is inactive.
 */
#include <algorithm>

#include "engine/game/components/producers/ObjectProducerComponent.h"
#include "engine/game/level/Level.h"
#include "engine/game/navigation/NavGraphPoint.h"
#include "game/level/marks/Placement.h"
#include "game/level/progress/WorkProgress.h"
#include "platform/content/Schema.h"

namespace Quorvel {

/// The one bar under the object that was just ordered or that the pointer rests on.
class WorkProgressDrawer final : public Behaviour {
public:
    static void Describe(Schema<WorkProgressDrawer>& schema) {
        schema.Field("bar", &WorkProgressDrawer::_bar).Required();
    }

private:
    static constexpr float topMargin = 150;  // canvas units

    void HandleStarted() override {
        Listen(this, &WorkProgressDrawer::OnLevelMouseEvent);
        Listen(this, &WorkProgressDrawer::OnWorkComponentEvent);
        Listen(this, &WorkProgressDrawer::OnProducerComponentEvent);
        Listen(this, &WorkProgressDrawer::OnTaskEvent);
        // Comes after the subscriptions, since the bar waits hidden for the first event that calls
        // for it.
        Owner().SetActive(false);
    }

    void OnTaskEvent(const TaskInQueueEvent& event) {
        if (event.EventSubtype() == TaskManagerEventType::TaskCancelled) {
            Hide();
        } else if (event.EventSubtype() == TaskManagerEventType::TaskQueued) {
            // The level runs it: a hidden bar is inactive.
            Level::Instance()->StartRoutine(DelayedTaskShow(this, event.Target()));
        }
    }

    // Static, with the drawer passed as a reference, because the wait can outlast the drawer; it
    // is therefore tested again afterwards. A task without a target, or whose target has no
    // WorkComponent, shows nothing.
    static Routine DelayedTaskShow(Ref<WorkProgressDrawer> drawer, QueuedTask task) {
        co_await EndOfFrame();
        Ref<WorkComponent> work = task->Target() ? task->Target()->Owner().Get<WorkComponent>() : nullptr;
        if (drawer && work && work->WorkTime() >= ShortestShownWork) {
            drawer->Show(task->Target());
        }
    }

    void OnLevelMouseEvent(const LevelMouseEvent& event) {
        // While the bar is up, pointing at another object does not move it; a MouseOut has to hide
        // it first.
        if (Owner().ActiveSelf()) {
            if (event.EventSubtype() == LevelMouseEventType::MouseOut) {
                Hide();
            }
            return;
        }
        Ref<LevelObject> levelObject = event.Target().As<LevelObject>();
        if (event.EventSubtype() != LevelMouseEventType::MouseOver || !levelObject) {
            return;
        }
        Ref<WorkComponent> work = levelObject->Owner().Get<WorkComponent>();
        Ref<ObjectProducerComponent> producer = levelObject->Owner().Get<ObjectProducerComponent>();
        if ((work && work->Active()) || (producer && producer->Active())) {
            Show(levelObject);
            // The order matters: if both are active, the producer's update comes second,
            // overwrites the fill and sets the flag that keeps work out.
            UpdateWorkComponent(work);
            UpdateProducerComponent(producer);
        }
    }

    void Show(Ref<LevelObject> levelObject) {
        _bar->SetFillAmount(0);
        Owner().SetActive(true);
        _currentLevelObject = levelObject;
        objectProducerComponentBar = false;

        Ref<WorkComponent> work = levelObject->Owner().Get<WorkComponent>();
        // Without a workpoint the bar keeps the position that it had.
        if (Ref<NavGraphPoint> point = work ? work->GetWorkpoint() : nullptr) {
            PlaceOver(Owner(), {point->WorldCenter() + Vec2(0, -0.4f), 0});
            Box& box = Box::Of(Owner());
            const Rect own = box.LocalRect();
            const Rect parent = box.ParentBox()->LocalRect();
            Vec3 position = Owner().LocalPosition();
            // Keeps the bar inside its parent, with topMargin free above it. With a parent from
            // -500 to 500 and a bar from -20 to 20, y stays between -480 and 330, so 400 becomes
            // 330. The lower bound is applied last and wins if the two conflict.
            position.y = std::max(std::min(position.y, parent.max.y - own.max.y - topMargin), parent.min.y - own.min.y);
            Owner().SetLocalPosition(position);
        }
    }

    void Hide() {
        _currentLevelObject = nullptr;
        objectProducerComponentBar = false;
        Owner().SetActive(false);
    }

    /// The event's component may have gone with its object before the news gets here.
    bool Concerns(Ref<IBaseComponent> component) const {
        // A null component matches only when there is no current object either, so the callers can
        // pass null on; both Update methods return on it.
        return component ? component->GetLevelObject() == _currentLevelObject : !_currentLevelObject;
    }

    void OnWorkComponentEvent(const WorkComponentEvent& event) {
        if (!Concerns(event.Target())) {
            return;
        }
        if (event.EventSubtype() == WorkComponentEventType::WorkComplete) {
            Hide();
        } else {
            UpdateWorkComponent(event.Target());
        }
    }

    void UpdateWorkComponent(Ref<WorkComponent> work) {
        // Work that is not active leaves the fill as it is, and so does any work while production
        // owns the bar.
        if (!work || !work->Active() || objectProducerComponentBar) {
            return;
        }
        if (work->WorkTime() < ShortestShownWork) {
            Hide();
        } else {
            _bar->SetFillAmount(work->WorkProgress());
        }
    }

    void OnProducerComponentEvent(const ObjectProducerEvent& event) {
        if (!Concerns(event.Target())) {
            return;
        }
        if (event.EventSubtype() == ObjectProducerEventType::Produced) {
            Hide();
        } else {
            UpdateProducerComponent(event.Target());
        }
    }

    void UpdateProducerComponent(Ref<ObjectProducerComponent> producer) {
        if (producer && producer->Active()) {
            // Stays set until the next Show or Hide, so work events of the same object cannot make
            // the bar jump between two progresses.
            objectProducerComponentBar = true;
            _bar->SetFillAmount(producer->Progress());
        }
    }

    Ref<Picture> _bar;

    Ref<LevelObject> _currentLevelObject;
    bool objectProducerComponentBar = false;
};

REGISTER_CLASS(WorkProgressDrawer);

}  // namespace Quorvel
