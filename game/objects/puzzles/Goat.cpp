/*
 * Moves a goat between points by means of level object states. In "Check" the goat picks a point,
 * claims it with SetGoat and goes to "Teleporting"; in "Teleported" it takes the new position and
 * becomes "Grounded". Each point works out its IsFree flag from events of its own object, and the
 * goat reads that flag when it chooses. The choice and the move happen in separate events, so the
 * goat keeps the chosen index between them.
 */
#include "engine/game/components/work/WorkComponent.h"
#include "game/objects/Effects.h"
#include "game/objects/TriggeredLevelObject.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {
namespace {

/// A place that the goat can jump to, unless a worker has taken it.
class GoatPoint final : public Reaction<LevelObjectEvent> {
public:
    static void Describe(Schema<GoatPoint>& schema) { schema.Field("IsFree", &GoatPoint::IsFree); }

    GoatPoint() : Reaction(Listening::WhileEnabled) {}

    void SetGoat(Ref<LevelObject> coming) {
        // Stored before the state is looked at, because the "Occupied" branch below uses it, and
        // so does OnEvent if the point becomes occupied later.
        goat = coming;
        if (IsVacant()) {
            levelObject->SetState("Goated");
            CancelTask();
        } else if (IsIn("Occupied")) {
            goat->SetState("Teleporting");
            Log::Info("Occupied");
        }
    }

    void SetFree() {
        if (IsIn("Goated")) {
            levelObject->SetState("Free");
            goat = nullptr;
        }
    }

    void CancelTask() { Owner().Get<WorkComponent>()->CancelCurrentTask(); }
    void PlayAnimation() { Owner().Get<Animator>()->Play("Work"); }
    void SetClickable(bool clickable) { Owner().Get<Collider2D>()->SetEnabled(clickable); }

    bool IsFree = false;

private:
    bool IsVacant() const { return IsIn("Free") || IsIn("WaitWorker"); }

    void OnEvent(const LevelObjectEvent& event) override {
        if (!levelObject || event.Target() != levelObject) {
            return;
        }
        // A snapshot that changes only with events of this point's own object; "Free" and
        // "WaitWorker" both count as vacant.
        IsFree = IsVacant();
        if (IsIn("Occupied")) {
            SetStateOf(goat, "Jump");
        }
    }

    Ref<LevelObject> goat;  // the one that chose it
};

/// Jumps to the first free point each time it is asked to "Check", and is "Charmed" when none is left.
class Goat final : public TriggeredLevelObject {
public:
    static void Describe(Schema<Goat>& schema) {
        schema.Field("isCyclic", &Goat::isCyclic);
        schema.Field("jumpPoints", &Goat::jumpPoints).Required();
        schema.Operation("AnimatePoint", &Goat::AnimatePoint);
    }

private:
    void HandleStarted() override {
        TriggeredLevelObject::HandleStarted();
        // at() throws on an empty list, so at least one point is needed. Sitting down does not
        // mark the point "Goated".
        SitOn(jumpPoints.at(0));
    }

    void TriggeredEvent(const LevelObjectEvent&) override {
        if (IsIn("Check")) {
            ChoosePoint();
        } else if (IsIn("Teleported")) {
            Jump();
        }
    }

    void ChoosePoint() {
        for (size_t i = 0; i < jumpPoints.size(); ++i) {
            // The first match in list order wins: sitting on point 0, with 1 taken and 2 free,
            // gives indx 2. The goat's own point is excluded by name because its flag may still
            // say free.
            if (Ref<GoatPoint> point = jumpPoints[i]; point->IsFree && point != currentPoint) {
                indx = i;
                point->CancelTask();
                point->SetGoat(levelObject);
                levelObject->SetState("Teleporting");
                // currentPoint changes only in Jump, so this plays the animation of the point
                // being left.
                AnimatePoint();
                return;
            }
        }
        levelObject->SetState("Charmed");
    }

    void Jump() {
        Ref<GoatPoint> point = jumpPoints[indx];
        Owner().SetPosition(point->Owner().Position());
        levelObject->SetState("Grounded");
        // The old point must be released before SitOn overwrites currentPoint. Without isCyclic it
        // stays unclickable and keeps its state.
        if (isCyclic) {
            currentPoint->SetClickable(true);
            currentPoint->SetFree();
        }
        SitOn(point);
    }

    void SitOn(Ref<GoatPoint> point) {
        currentPoint = point;
        currentPoint->SetClickable(false);
    }

    void AnimatePoint() { currentPoint->PlayAnimation(); }

    bool isCyclic = false;  // a point that it has left can be taken again
    std::vector<Ref<GoatPoint>> jumpPoints;
    size_t indx = 0;
    Ref<GoatPoint> currentPoint;
};

REGISTER_CLASS(GoatPoint);
REGISTER_CLASS(Goat);

}  // namespace
}  // namespace Quorvel
