/*
 * Charges up and then catches one target, driven by state events of its own level object and by
 * the frame clock. Entering "Processing" starts a charge if the list holds a target that can still
 * be caught; HandleFrame then adds up game time, sends DruidEvents along the way and sets "Fire"
 * when the time is up. At "Fired" the object is put back to "Idle" and one target is caught. The
 * target list lives on between charges and is filled again at the first event that finds it empty.
 */
#include "game/objects/bosses/DruidComponent.h"

#include "engine/common/triggers/Trigger.h"
#include "game/objects/bosses/BeholderTarget.h"
#include "game/objects/bosses/DruidEvent.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"

namespace Quorvel {

/// Counts the phases of a charging mechanism.
class DruidTrigger final : public Trigger<DruidEvent> {
    bool EventFitsConditions(const DruidEvent&, const TriggerHandler<DruidEvent>&) const override { return true; }
};

REGISTER_CLASS(DruidComponent);
REGISTER_CLASS(DruidTrigger);

void DruidComponent::Describe(Schema<DruidComponent>& schema) {
    schema.Field("AttackWorkers", &DruidComponent::AttackWorkers);
    schema.Field("processingTime", &DruidComponent::_processingTime);
}

void DruidComponent::HandleStarted() {
    Reaction::HandleStarted();
    _currentStateTime = 0;
    _currentTargetIndex = 0;
    _state = BrannocMechanismState::Idle;
    _brannoc = levelObject;
    targets.clear();
}

void DruidComponent::OnEvent(const LevelObjectEvent& event) {
    if (!_brannoc || event.Target() != _brannoc) {
        return;
    }
    if (targets.empty()) {
        FindTargets();
    }
    _currentTargetIndex = Random::Range(0, static_cast<int>(targets.size()));
    // The second test keeps further events during a charge from setting the timer back to zero.
    if (IsIn("Processing") && _state != BrannocMechanismState::Processing) {
        if (!StartProcessing()) {
            _brannoc->SetState("Idle");
            // Cleared so that the next event searches the world again instead of testing the same
            // spent targets.
            targets.clear();
        }
        return;
    }
    if (!IsIn("Processing")) {
        _state = BrannocMechanismState::Idle;
    }
    if (IsIn("Fired")) {
        _brannoc->SetState("Idle");  // its own event draws the index that picks the victim
        CatchOne();
    }
}

void DruidComponent::FindTargets() {
    for (const Ref<BeholderTarget>& target : World::FindAll<BeholderTarget>()) {
        if (target->IsTarget() && target->IsWorker() == AttackWorkers) {
            targets.push_back(target);
        }
    }
}

bool DruidComponent::StartProcessing() {
    if (std::ranges::none_of(targets, [](const Ref<BeholderTarget>& t) { return t && t->IsTarget(); })) {
        return false;
    }
    _state = BrannocMechanismState::Processing;
    _currentStateTime = 0;
    Dispatch(DruidEvent(DruidEventType::Processing, _brannoc));
    return true;
}

void DruidComponent::CatchOne() {
    const size_t count = targets.size();
    for (size_t step = 0; step < count; ++step) {
        // Walks the list once from the drawn index and wraps round: with 4 targets and index 3 it
        // tries 3, 0, 1, 2.
        const size_t i = (static_cast<size_t>(_currentTargetIndex) + step) % count;
        // A target that was destroyed meanwhile is passed over.
        if (Ref<BeholderTarget> target = targets[i]; target && target->IsTarget()) {
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
            target->Catch();
            return;
        }
    }
}

void DruidComponent::HandleFrame() {
    if (_state != BrannocMechanismState::Processing) {
        return;
    }
    _currentStateTime += Time::Delta();
    Dispatch(DruidEvent(DruidEventType::Update, _brannoc));
    // _state is left alone here; OnEvent sets it to Idle once the object is out of "Processing",
    // and that ends the charge.
    if (_currentStateTime >= _processingTime) {
        _brannoc->SetState("Fire");
        Dispatch(DruidEvent(DruidEventType::Fire, _brannoc));
    }
}

}  // namespace Quorvel
